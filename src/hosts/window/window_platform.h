#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/pointer_keys.h"
#include "hosts/window/key_translation.h"
#include "hosts/window/screen_picture.h"

namespace folio {

// What a platform tells the window loop of the reader, as its events come.
class WindowEvents {
 public:
  // A key went down; `repeat`: held down, it goes on repeating.
  virtual void KeyDown(const KeyPress& press, bool repeat) = 0;
  // The text a key typed, after its KeyDown.
  virtual void TextInput(std::string_view utf8) = 0;
  // A click or a turn of the wheel on the picture, at its point of the
  // 640x200 picture (see KeysForPointer).
  virtual void Pointer(const PointerEvent& event) = 0;
  // A book was dropped on the window (or opened in the page).
  virtual void Dropped(const std::filesystem::path& path) = 0;
  // The reader closed the window.
  virtual void Closed() = 0;

 protected:
  ~WindowEvents() = default;
};

// The few things a front end does for the window loop (WindowLoop), which
// does all the waiting, pausing, blinking and reading aloud with them. A
// new front end implements these and nothing of the loop.
class WindowPlatform {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~WindowPlatform() = default;

  // The time the loop's deadlines are on.
  virtual Clock::time_point Now() const = 0;

  // Tells `events` every event that has come, without waiting for any.
  virtual void TakeEvents(WindowEvents& events) = 0;
  // Why the loop waits: a key it waits for (the reader's turn), or the
  // end of a pause (the viewer's).
  enum class WaitFor { kKey, kPause };
  // Returns when an event has come or after `longest` (positive; none: no
  // limit), whichever is first, never sooner for lack of an event. The
  // event is told at the next TakeEvents, which the loop calls after every
  // wait.
  virtual void WaitForEvent(std::optional<Clock::duration> longest, WaitFor purpose) = 0;
  // Any thread: ends the wait going on, or else the next one, at once
  // (unless a TakeEvents comes first and takes the wake with the events).
  virtual void Wake() = 0;

  // Shows `picture`; `changed`: it differs from the one given last time.
  // Called at every turn of a wait, so a platform whose window lost what
  // it showed can draw it again.
  virtual void Present(const ScreenPicture& picture, bool changed) = 0;

  // The PC speaker: a square wave of `hz` (above 18) until StopTone.
  virtual void StartTone(int hz) = 0;
  virtual void StopTone() = 0;
  // The BIOS's beep for a key pressed into a full keyboard buffer.
  virtual void Beep() = 0;
  // Told by each wait for a key as it goes to sleep: the platform does
  // what costs nothing to put off while the reader reads (closing a sound
  // device long silent), and says when it wants to be told again (none:
  // at the next wait for a key).
  virtual std::optional<Clock::time_point> Idle(Clock::time_point now) = 0;

  // The book's title, where the window shows one.
  virtual void SetTitle(const std::string& title) = 0;
  // Alt+Enter or F11: the picture fills the screen, or no longer does.
  virtual void ToggleFullScreen() = 0;
  // Ctrl+Shift+C: `utf8` where other programs can paste it.
  virtual void CopyText(const std::string& utf8) = 0;
  // The reader closed the window: it leaves the screen at once, though the
  // run takes a moment more to end.
  virtual void Hide() = 0;
};

}  // namespace folio
