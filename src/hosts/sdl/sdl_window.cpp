#include "hosts/sdl/sdl_window.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "hosts/picture_area.h"
#include "hosts/sdl/sdl_key_press.h"
#include "hosts/sdl/window_manager.h"
#include "pc/display.h"

namespace folio {

namespace {

Uint32 RegisteredEvent() {
  const Uint32 type = SDL_RegisterEvents(1);
  return type == static_cast<Uint32>(-1) ? static_cast<Uint32>(SDL_USEREVENT) : type;
}

}  // namespace

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, Scaling scaling,
                     PresentObserver after_present, int windowed_width, int windowed_height,
                     bool full_screen)
    : window_(window),
      renderer_(renderer),
      drawer_(renderer, scaling),
      after_present_(std::move(after_present)),
      windowed_width_(windowed_width),
      windowed_height_(windowed_height),
      wake_event_(RegisteredEvent()) {
  // A blank screen drawn the way pages will be: the renderer's first draw
  // (shaders, textures) is slow, and had better not fall in the first
  // page's wait or the first pause of its tune.
  auto blank = std::make_unique<Display>();
  blank->mode = VideoMode::kGraphics;
  ScreenPicture picture;
  picture.Update(*blank, false);
  drawer_.Draw(picture, true, true);
  // Shown only now, so that it never shows anything but a picture.
  SDL_ShowWindow(window_);
  if (full_screen) ToggleFullScreen();
}

SdlWindow::~SdlWindow() {
  speaker_.reset();
  drawer_.Forget();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

WindowPlatform::Clock::time_point SdlWindow::Now() const { return Clock::now(); }

void SdlWindow::TakeEvents(WindowEvents& events) {
  if (woken_by_) Handle(*std::exchange(woken_by_, std::nullopt), events);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, events);
}

void SdlWindow::WaitForEvent(std::optional<Clock::duration> longest, WaitFor /*purpose*/) {
  SDL_Event event;
  int got = 0;
  if (!longest) {
    got = SDL_WaitEvent(&event);
  } else {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*longest).count();
    got = SDL_WaitEventTimeout(&event, static_cast<int>(std::max<int64_t>(ms, 1)));
  }
  // The wait took it from SDL's queue: it is the first the next TakeEvents tells.
  if (got != 0) woken_by_ = event;
}

void SdlWindow::Wake() {
  SDL_Event wake{};
  wake.type = wake_event_;
  SDL_PushEvent(&wake);
}

void SdlWindow::Present(const ScreenPicture& picture, bool changed) {
  if (!changed && !needs_present_) return;
  drawer_.Draw(picture, changed, needs_present_);
  needs_present_ = false;
  if (changed && after_present_) after_present_();
}

void SdlWindow::StartTone(int hz) { speaker_->Start(hz); }

void SdlWindow::StopTone() { speaker_->Stop(); }

void SdlWindow::Beep() { speaker_->Beep(); }

std::optional<WindowPlatform::Clock::time_point> SdlWindow::Idle(Clock::time_point now) {
  return speaker_->CloseWhenIdle(now);
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlWindow::ToggleFullScreen() {
  needs_present_ = true;
  if (covering_screen_) {
    Uncover();
    return;
  }
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (!full) {
    SDL_GetWindowSize(window_, &windowed_width_, &windowed_height_);
    if (!HasWindowManager(window_)) {
      CoverScreen();
      return;
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    // Where no window manager carried out the full screen, SDL would go on
    // believing in the screen's size; the window's own size puts that right.
    SDL_SetWindowSize(window_, windowed_width_, windowed_height_);
  }
  needs_present_ = true;
}

void SdlWindow::CoverScreen() {
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_x_, &windowed_y_);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, screen.x, screen.y);
  SDL_SetWindowSize(window_, screen.w, screen.h);
  SDL_RaiseWindow(window_);
  covering_screen_ = true;
}

void SdlWindow::Uncover() {
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowSize(window_, windowed_width_, windowed_height_);
  SDL_SetWindowPosition(window_, windowed_x_, windowed_y_);
  covering_screen_ = false;
}

void SdlWindow::CopyText(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

void SdlWindow::Hide() { SDL_HideWindow(window_); }

std::optional<PicturePoint> SdlWindow::PictureAt(int x, int y) const {
  // The mouse is in the window's units; the picture is placed in the
  // renderer's pixels, which a high-density screen has more of.
  int window_width = 0;
  int window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  int output_width = 0;
  int output_height = 0;
  SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
  if (window_width <= 0 || window_height <= 0) return std::nullopt;
  return PointOnPicture(static_cast<int>(static_cast<int64_t>(x) * output_width / window_width),
                        static_cast<int>(static_cast<int64_t>(y) * output_height / window_height),
                        output_width, output_height);
}

void SdlWindow::Handle(const SDL_Event& event, WindowEvents& events) {
  switch (event.type) {
    case SDL_QUIT:
      events.Closed();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          events.Closed();
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          needs_present_ = true;
          break;
        default:
          break;  // focus and the mouse coming and going change nothing
      }
      break;
    case SDL_KEYDOWN:
      events.KeyDown(ToKeyPress(event.key.keysym), event.key.repeat != 0);
      break;
    case SDL_TEXTINPUT:
      events.TextInput(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        if (const std::optional<PicturePoint> at = PictureAt(event.button.x, event.button.y))
          events.Pointer({PointerAction::kClick, at->x, at->y});
      }
      break;
    case SDL_MOUSEWHEEL: {
      const int turned =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      // The wheel turned towards the reader scrolls on through the book.
      if (turned != 0)
        events.Pointer({turned < 0 ? PointerAction::kWheelOn : PointerAction::kWheelBack, 0, 0});
      break;
    }
    case SDL_DROPFILE:
      events.Dropped(std::filesystem::path(event.drop.file));
      SDL_free(event.drop.file);
      break;
    case SDL_DROPTEXT:
      SDL_free(event.drop.file);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      drawer_.Forget();
      needs_present_ = true;
      break;
    default:
      break;
  }
}

}  // namespace folio
