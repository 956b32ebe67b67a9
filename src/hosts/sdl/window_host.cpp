#include "hosts/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "hosts/linux/inotify_folder_watch.h"
#include "hosts/sdl/quiet_stderr.h"
#include "hosts/sdl/sdl_key_press.h"
#include "hosts/sdl/speaker_output.h"
#include "hosts/sdl/window_renderer.h"
#include "hosts/sdl/x_error_guard.h"
#include "hosts/window/screen_picture.h"
#include "hosts/window/window_loop.h"
#include "hosts/window/window_platform.h"

namespace folio {

namespace {

// The window opens at 960x720 (640x200 at 4:3, each pixel 1.5 wide and 3.6
// tall), smaller when the screen is.
constexpr int kStartWidth = 960;
constexpr int kStartHeight = 720;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;

// Video drivers that open no window anyone can see.
constexpr std::array<std::string_view, 3> kInvisibleDrivers{"offscreen", "dummy", "evdev"};

// Events that never concern the viewer: ignored by SDL, they do not wake a
// waiting folio either.
constexpr std::array<Uint32, 10> kIgnoredEvents{
    SDL_KEYUP,        SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
    SDL_FINGERMOTION, SDL_FINGERDOWN,  SDL_FINGERUP,        SDL_TEXTEDITING,   SDL_KEYMAPCHANGED,
};

Uint32 RegisteredEvent() {
  const Uint32 type = SDL_RegisterEvents(1);
  return type == static_cast<Uint32>(-1) ? static_cast<Uint32>(SDL_USEREVENT) : type;
}

void DiscardLog(void* /*userdata*/, int /*category*/, SDL_LogPriority /*priority*/,
                const char* /*message*/) {}

// The window loop's primitives on SDL: the window and its renderer, SDL's
// events, and the speaker on SDL's audio.
class SdlWindow final : public WindowPlatform {
 public:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, Scaling scaling,
            PresentObserver after_present)
      : window_(window),
        renderer_(renderer),
        drawer_(renderer, scaling),
        after_present_(std::move(after_present)) {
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
  }

  ~SdlWindow() override {
    speaker_.reset();
    drawer_.Forget();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Clock::time_point Now() const override { return Clock::now(); }

  void TakeEvents(WindowEvents& events) override {
    if (woken_by_) Handle(*std::exchange(woken_by_, std::nullopt), events);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, events);
  }

  void WaitForEvent(std::optional<Clock::duration> longest, WaitFor /*purpose*/) override {
    SDL_Event event;
    int got = 0;
    if (!longest) {
      got = SDL_WaitEvent(&event);
    } else {
      const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*longest).count();
      got = SDL_WaitEventTimeout(&event, static_cast<int>(std::max<int64_t>(ms, 1)));
    }
    // Taken from the queue by the wait: it is the first the next TakeEvents tells.
    if (got != 0) woken_by_ = event;
  }

  void Wake() override {
    SDL_Event wake{};
    wake.type = wake_event_;
    SDL_PushEvent(&wake);
  }

  void Present(const ScreenPicture& picture, bool changed) override {
    if (!changed && !needs_present_) return;
    drawer_.Draw(picture, changed, needs_present_);
    needs_present_ = false;
    if (changed && after_present_) after_present_();
  }

  void StartTone(int hz) override { speaker_->Start(hz); }
  void StopTone() override { speaker_->Stop(); }
  void Beep() override { speaker_->Beep(); }
  std::optional<Clock::time_point> Idle(Clock::time_point now) override {
    return speaker_->CloseWhenIdle(now);
  }

  void SetTitle(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

  void ToggleFullScreen() override {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) {
      SDL_GetWindowSize(window_, &windowed_width_, &windowed_height_);
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_SetWindowFullscreen(window_, 0);
      // Where no window manager carried out the full screen, SDL would go on
      // believing in the screen's size; the window's own size puts that right.
      SDL_SetWindowSize(window_, windowed_width_, windowed_height_);
    }
    needs_present_ = true;
  }

  void CopyText(const std::string& utf8) override { SDL_SetClipboardText(utf8.c_str()); }

  void Hide() override { SDL_HideWindow(window_); }

 private:
  void Handle(const SDL_Event& event, WindowEvents& events) {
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
            needs_present_ = true;  // the window lost what it showed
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

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  WindowRenderer drawer_;
  PresentObserver after_present_;
  std::unique_ptr<SpeakerOutput> speaker_ = std::make_unique<SpeakerOutput>();
  bool needs_present_ = true;
  int windowed_width_ = kStartWidth;
  int windowed_height_ = kStartHeight;
  // Only wakes a wait; a type of folio's own when SDL has one to give.
  Uint32 wake_event_ = RegisteredEvent();
  std::optional<SDL_Event> woken_by_;  // the event a wait took, not told yet
};

// The window's first size: 4:3, at most nine tenths of the usable screen.
void StartSize(int& width, int& height) {
  width = kStartWidth;
  height = kStartHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  const PictureRect fit = FitFourByThree(usable.w * 9 / 10, usable.h * 9 / 10);
  if (fit.width < width) {
    width = std::max(fit.width, kMinimumWidth);
    height = std::max(fit.height, kMinimumHeight);
  }
}

bool IsInvisible(std::string_view driver) {
  return std::find(kInvisibleDrivers.begin(), kInvisibleDrivers.end(), driver) !=
         kInvisibleDrivers.end();
}

// SDL's video drivers that show a window, comma-separated, in SDL's order.
std::string VisibleVideoDrivers() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* name = SDL_GetVideoDriver(i);
    if (name == nullptr || IsInvisible(name)) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  return drivers;
}

// Whether the machine has a graphics processor a renderer could use. Without
// one, OpenGL is emulated on the processor, which costs more time to start
// and more work per picture than drawing straight into the window.
bool HasGraphicsProcessor() {
#ifdef __linux__
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
#else
  return true;
#endif
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (!HasGraphicsProcessor()) {
    // The window's own pixels, not a texture drawn by emulated OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) {
      return renderer;
    }
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<Host> MakeWindowHost(const std::string& title, const WindowLook& look,
                                     std::string& error, PresentObserver after_present,
                                     WindowSpeech speech, FolderWatchStarter start_watch) {
  // SDL says nothing on the terminal: a failure comes back as `error`.
  SDL_LogSetOutputFunction(&DiscardLog, nullptr);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  // SDL would fall back on a driver that draws into memory when there is no
  // display: only the ones that show a window are tried (unless the user
  // named one in SDL_VIDEODRIVER).
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleVideoDrivers().c_str());
  // Before SDL's X11 driver starts: it keeps the handler it finds and puts
  // it back when it ends, which is when that error would be read.
  IgnoreEventsToVanishedWindows();
  int started = 0;
  {
    // Display libraries print their own complaints on failing; folio's one
    // line says it.
    const QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO);
  }
  if (started != 0) {
    error = std::string("no X11 or Wayland display: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || IsInvisible(driver)) {
    error = std::string("the video driver \"") + (driver != nullptr ? driver : "") +
            "\" shows no window";
    SDL_Quit();
    return nullptr;
  }

  int width = 0;
  int height = 0;
  StartSize(width, height);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  SDL_Renderer* renderer = CreateRenderer(window);
  if (renderer == nullptr) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  for (Uint32 type : kIgnoredEvents) SDL_EventState(type, SDL_IGNORE);
  SDL_StartTextInput();
  WindowLoopSetup setup;
  setup.monitor = look.monitor;
  setup.speech = std::move(speech);
  setup.start_watch = start_watch ? std::move(start_watch) : FolderWatchStarter(StartInotifyWatch);
  return std::make_unique<WindowLoop>(
      std::make_unique<SdlWindow>(window, renderer, look.scaling, std::move(after_present)),
      std::move(setup));
}

}  // namespace folio
