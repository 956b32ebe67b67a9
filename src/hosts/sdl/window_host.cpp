#include "hosts/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "pc/book_dropped.h"
#include "pc/book_file_changed.h"
#include "hosts/changed_names.h"
#include "hosts/fatal_screen.h"
#include "hosts/linux/inotify_folder_watch.h"
#include "pc/runtime_error.h"
#include "hosts/screen_reader.h"
#include "hosts/sdl/quiet_stderr.h"
#include "hosts/sdl/sdl_key_press.h"
#include "hosts/sdl/speaker_output.h"
#include "hosts/sdl/window_renderer.h"
#include "hosts/sdl/x_error_guard.h"
#include "hosts/words_in_reading_order.h"
#include "hosts/window/key_translation.h"
#include "hosts/window/pause_schedule.h"
#include "hosts/window/screen_picture.h"

namespace folio {

namespace {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

// The window opens at 960x720 (640x200 at 4:3, each pixel 1.5 wide and 3.6
// tall), smaller when the screen is.
constexpr int kStartWidth = 960;
constexpr int kStartHeight = 720;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;
// The text cursor is on and off for about 16 frames each, as on the VGA.
constexpr std::chrono::milliseconds kCursorBlink{266};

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

std::optional<TimePoint> Earliest(std::optional<TimePoint> a, std::optional<TimePoint> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

class WindowHost final : public Host {
 public:
  WindowHost(SDL_Window* window, SDL_Renderer* renderer, const WindowLook& look,
             PresentObserver after_present, WindowSpeech speech, FolderWatchStarter start_watch)
      : window_(window),
        renderer_(renderer),
        drawer_(renderer, look.scaling),
        start_(Clock::now()),
        picture_(look.monitor),
        after_present_(std::move(after_present)),
        open_speech_(std::move(speech.open)),
        start_watch_(start_watch ? std::move(start_watch) : FolderWatchStarter(StartInotifyWatch)) {
    if (speech.from_start) StartReading();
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

  ~WindowHost() override {
    // Its thread wakes this one through SDL, which must outlive it.
    watch_.reset();
    speech_.reset();
    speaker_.reset();
    drawer_.Forget();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool HasKeyboard() const override { return true; }

  Key WaitKey(const Display& display) override {
    shown_display_ = &display;  // what a copy takes, from the first event on
    for (;;) {
      DrainEvents();
      if (closed_) throw WindowClosed();
      if (dropped_) {
        // Keys pressed before the drop were meant for the book being left.
        keys_.clear();
        std::filesystem::path path = std::move(*dropped_);
        dropped_.reset();
        throw BookDropped(std::move(path));
      }
      if (!keys_.empty()) {
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
      }
      if (std::optional<std::string> changed = changed_.Take())
        throw BookFileChanged(std::move(*changed));
      const TimePoint now = Clock::now();
      Refresh(display, now);
      // Read once the reader has caught up: screens typed past go unsaid.
      if (reading_) screen_reader_.Read(display, *speech_);
      Sleep(Earliest(NextBlink(display, now), speaker_->CloseWhenIdle(now)));
    }
  }

  void Wait(uint32_t ms, const Display& display) override {
    // After the window has gone the run is ending: nothing is worth waiting for.
    if (closed_) return;
    shown_display_ = &display;
    const TimePoint deadline = schedule_.Begin(Clock::now(), ms);
    for (;;) {
      DrainEvents();
      if (closed_) throw WindowClosed();
      const TimePoint now = Clock::now();
      Refresh(display, now);
      if (Clock::now() >= deadline) return;
      Sleep(Earliest(deadline, NextBlink(display, now)));
    }
  }

  uint64_t NowMs() const override {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
  }

  void StartTone(int hz) override {
    if (closed_) return;
    // What was painted before the tone shows as it starts, so that drawing
    // it does not lengthen the first note.
    if (shown_display_ != nullptr) Refresh(*shown_display_, Clock::now());
    speaker_->Start(hz);
  }

  void StopTone() override { speaker_->Stop(); }

  void ShowFatalReport(const std::string& report, const std::string& cause) override {
    speaker_->Stop();
    if (closed_) return;
    // Drawn by folio itself in the PC's text mode, so that it needs nothing
    // of the desktop (a message box wants fonts the machine may lack).
    Display screen;
    screen.mode = VideoMode::kText;
    WriteFatalScreen(report, cause, screen.text);
    // Only a key pressed once the report shows closes it.
    keys_.clear();
    dropped_.reset();
    for (;;) {
      DrainEvents();
      if (closed_ || !keys_.empty()) break;
      const TimePoint now = Clock::now();
      Refresh(screen, now);
      if (reading_) screen_reader_.Read(screen, *speech_);
      Sleep(NextBlink(screen, now));
    }
    shown_display_ = nullptr;
  }

  void NameBook(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

  bool WatchFolder(const std::filesystem::path& folder, std::string& error) override {
    // The old watch's thread is gone before its changes are forgotten.
    watch_.reset();
    changed_.Clear();
    if (folder.empty()) return true;
    // Told on the watch's thread: the change waits for WaitKey, which an
    // event of no other meaning wakes.
    watch_ = start_watch_(
        folder,
        [this](const std::string& name) {
          if (!changed_.Add(name)) return;
          SDL_Event wake{};
          wake.type = wake_event_;
          SDL_PushEvent(&wake);
        },
        error);
    return watch_ != nullptr;
  }

 private:
  void DrainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    translator_.Settle(keys_);
    if (translator_.TakeOverflow()) speaker_->Beep();
  }

  void Act(WindowRequest request) {
    switch (request) {
      case WindowRequest::kToggleFullScreen:
        ToggleFullScreen();
        break;
      case WindowRequest::kCopyWords:
        CopyWords();
        break;
      case WindowRequest::kToggleSpeech:
        if (reading_) {
          StopReading();
        } else {
          StartReading();
        }
        break;
      case WindowRequest::kNone:
        break;
    }
  }

  // The words of the screen shown, as text any program can paste.
  void CopyWords() {
    if (shown_display_ == nullptr) return;
    SDL_SetClipboardText(WordsOnScreenUtf8(*shown_display_).c_str());
  }

  // Speech is opened the first time it is asked for, and tried again each
  // time after failing: the service may have been started since.
  void StartReading() {
    if (!speech_ && open_speech_) speech_ = open_speech_();
    if (!speech_) return;
    reading_ = true;
    screen_reader_.Forget();  // the screen shown is read whole
  }

  void StopReading() {
    reading_ = false;
    speech_->Cancel();
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        CloseWindow();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            CloseWindow();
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
      case SDL_KEYDOWN: {
        const WindowRequest request = translator_.KeyDown(ToKeyPress(event.key.keysym), keys_);
        if (event.key.repeat == 0) Act(request);
        break;
      }
      case SDL_TEXTINPUT:
        translator_.TextInput(event.text.text, keys_);
        break;
      case SDL_DROPFILE:
        // A later drop wins: it is the book the reader chose last.
        dropped_ = std::filesystem::path(event.drop.file);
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

  // Sleeps until an event comes or `until` passes, whichever is first;
  // never wakes before `until` for lack of an event.
  void Sleep(std::optional<TimePoint> until) {
    SDL_Event event;
    int got = 0;
    if (!until) {
      got = SDL_WaitEvent(&event);
    } else {
      const auto remaining = *until - Clock::now();
      if (remaining <= Clock::duration::zero()) return;
      const auto ms = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
      got = SDL_WaitEventTimeout(&event, static_cast<int>(std::max<int64_t>(ms, 1)));
    }
    if (got != 0) Handle(event);
  }

  void Refresh(const Display& display, TimePoint now) {
    shown_display_ = &display;
    const bool changed = picture_.Update(display, CursorOn(display, now));
    if (!changed && !needs_present_) return;
    drawer_.Draw(picture_, changed, needs_present_);
    needs_present_ = false;
    if (changed && after_present_) after_present_();
  }

  bool CursorOn(const Display& display, TimePoint now) const {
    if (display.mode != VideoMode::kText) return false;
    return ((now - start_) / kCursorBlink) % 2 == 0;
  }

  // When the text cursor next turns on or off; none in graphics mode.
  std::optional<TimePoint> NextBlink(const Display& display, TimePoint now) const {
    if (display.mode != VideoMode::kText) return std::nullopt;
    return start_ + ((now - start_) / kCursorBlink + 1) * kCursorBlink;
  }

  void CloseWindow() {
    if (closed_) return;
    closed_ = true;
    speaker_->Stop();
    SDL_HideWindow(window_);
  }

  void ToggleFullScreen() {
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

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  WindowRenderer drawer_;
  std::unique_ptr<SpeakerOutput> speaker_ = std::make_unique<SpeakerOutput>();
  TimePoint start_;
  KeyTranslator translator_;
  std::deque<Key> keys_;                          // pressed and not read yet, in order
  std::optional<std::filesystem::path> dropped_;  // dropped and not acted on yet
  ScreenPicture picture_;
  // The PC's display, as the waits were given it: the same for the whole run.
  const Display* shown_display_ = nullptr;
  PauseSchedule schedule_;
  bool needs_present_ = true;
  PresentObserver after_present_;
  SpeechOpener open_speech_;
  std::unique_ptr<Speech> speech_;  // once opened
  bool reading_ = false;            // the screen is read aloud
  ScreenReader screen_reader_;
  bool closed_ = false;
  int windowed_width_ = kStartWidth;
  int windowed_height_ = kStartHeight;
  FolderWatchStarter start_watch_;
  // Only wakes a wait; a type of folio's own when SDL has one to give.
  Uint32 wake_event_ = RegisteredEvent();
  ChangedNames changed_;                // changed on disk and not told yet
  std::unique_ptr<FolderWatch> watch_;  // after what its thread uses, so it ends first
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
  return std::make_unique<WindowHost>(window, renderer, look, std::move(after_present),
                                      std::move(speech), std::move(start_watch));
}

}  // namespace folio
