#pragma once

#include <SDL.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include "hosts/window/tone_generator.h"

namespace folio {

// The PC speaker on the machine's sound output. Without a sound device the
// speaker is silent and says nothing about it. A device left silent while
// the viewer waits for a key is closed, so that its feeding thread does not
// wake the machine a hundred times a second, and opened again at the next
// tone.
// Sound starts on a thread of its own (the sound servers and cards looked
// for), so that the window's first picture does not wait for it; the first
// tone does, and opens the device.
class SpeakerOutput {
 public:
  using Clock = std::chrono::steady_clock;

  SpeakerOutput();
  ~SpeakerOutput();
  SpeakerOutput(const SpeakerOutput&) = delete;
  SpeakerOutput& operator=(const SpeakerOutput&) = delete;

  void Start(int hz);
  void Stop();
  // The beep the BIOS gave for a key pressed into a full keyboard buffer.
  void Beep();

  // Called by a wait for a key: when the speaker has been silent long
  // enough, the device is closed. Otherwise the moment to look again (none
  // when there is nothing to close).
  std::optional<Clock::time_point> CloseWhenIdle(Clock::time_point now);

 private:
  static constexpr std::chrono::seconds kIdleBeforeClose{2};
  static constexpr int kBeepHz = 1760;
  static constexpr double kBeepSeconds = 0.08;
  // How long a tone waits for sound to start; past that it goes unheard.
  static constexpr std::chrono::seconds kStartPatience{3};

  // Whether sound has started (or failed to), waiting for it until `deadline`.
  bool Started(Clock::time_point deadline);
  bool Open();
  void Close();
  bool GeneratorSilent();
  static void Feed(void* self, Uint8* stream, int length);

  bool available_ = false;  // the audio subsystem started; the starting thread's until it ends
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<ToneGenerator> generator_;  // touched by the device thread under its lock
  Clock::time_point silent_since_{};
  std::future<void> starting_;  // until its end has been seen
};

}  // namespace folio
