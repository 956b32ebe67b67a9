#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "hosts/picture_area.h"
#include "hosts/sdl/speaker_output.h"
#include "hosts/sdl/window_host.h"
#include "hosts/sdl/window_renderer.h"
#include "hosts/window/screen_picture.h"
#include "hosts/window/window_platform.h"
#include "hosts/window_look.h"

namespace folio {

// The window loop's primitives on SDL: the window and its renderer, SDL's
// events, the speaker on SDL's audio and the clipboard. Takes over the
// window and renderer given, shows the window once a first picture is
// drawn, and ends SDL when it goes.
class SdlWindow final : public WindowPlatform {
 public:
  // `windowed_width` x `windowed_height`: the size to go back to from a
  // full screen this window did not ask for. `full_screen`: it starts so.
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, Scaling scaling,
            PresentObserver after_present, int windowed_width, int windowed_height,
            bool full_screen);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Clock::time_point Now() const override;
  void TakeEvents(WindowEvents& events) override;
  void WaitForEvent(std::optional<Clock::duration> longest, WaitFor purpose) override;
  void Wake() override;
  void Present(const ScreenPicture& picture, bool changed) override;
  void StartTone(int hz) override;
  void StopTone() override;
  void Beep() override;
  std::optional<Clock::time_point> Idle(Clock::time_point now) override;
  void SetTitle(const std::string& title) override;
  void ToggleFullScreen() override;
  void CopyText(const std::string& utf8) override;
  void Hide() override;

 private:
  void Handle(const SDL_Event& event, WindowEvents& events);
  // Full screen where no window manager carries it out: the window itself
  // covers its screen, without a border.
  void CoverScreen();
  void Uncover();
  std::optional<PicturePoint> PictureAt(int x, int y) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  WindowRenderer drawer_;
  PresentObserver after_present_;
  std::unique_ptr<SpeakerOutput> speaker_ = std::make_unique<SpeakerOutput>();
  bool needs_present_ = true;  // the window lost what it showed
  int windowed_width_;
  int windowed_height_;
  int windowed_x_ = 0;
  int windowed_y_ = 0;
  bool covering_screen_ = false;
  // Only wakes a wait; a type of folio's own when SDL has one to give.
  Uint32 wake_event_;
  std::optional<SDL_Event> woken_by_;  // the event a wait took, not told yet
};

}  // namespace folio
