#include "hosts/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "hosts/linux/inotify_folder_watch.h"
#include "hosts/picture_area.h"
#include "hosts/portal/portal_file_chooser.h"
#include "hosts/sdl/quiet_stderr.h"
#include "hosts/sdl/sdl_window.h"
#include "hosts/sdl/window_manager.h"
#include "hosts/sdl/x_error_guard.h"
#include "hosts/window/window_loop.h"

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
constexpr std::array<Uint32, 8> kIgnoredEvents{
    SDL_KEYUP,      SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, SDL_FINGERMOTION,
    SDL_FINGERDOWN, SDL_FINGERUP,    SDL_TEXTEDITING,   SDL_KEYMAPCHANGED,
};

void DiscardLog(void* /*userdata*/, int /*category*/, SDL_LogPriority /*priority*/,
                const char* /*message*/) {}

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
  setup.title = title;
  setup.monitor = look.monitor;
  setup.title = title;
  setup.speech = std::move(speech);
  setup.start_watch = start_watch ? std::move(start_watch) : FolderWatchStarter(StartInotifyWatch);
  setup.start_chooser = StartPortalFileChooser;
  setup.parent_window = PortalParentWindow(window);
  return std::make_unique<WindowLoop>(
      std::make_unique<SdlWindow>(window, renderer, look.scaling, std::move(after_present),
                                  kStartWidth, kStartHeight, look.full_screen),
      std::move(setup));
}

}  // namespace folio
