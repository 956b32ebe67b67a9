#pragma once

#include <cstdint>
#include <span>

namespace folio {

// The PC speaker as a square wave. The timer chip divides 1193181 Hz by a
// whole number, so the tone heard is 1193181 / (1193181 div hz). The phase
// runs on when the frequency changes, so a tune has no clicks between notes,
// and the level ramps over a couple of milliseconds at start and stop. The
// edges are band-limited (PolyBLEP) so high notes do not alias into growls.
class ToneGenerator {
 public:
  static constexpr double kTimerHz = 1193181.0;
  static constexpr double kRampSeconds = 0.002;
  static constexpr double kLevel = 0.2;  // of full scale: the speaker was not loud

  explicit ToneGenerator(int sample_rate);

  // The frequency the timer chip gives for a tone of `hz` (above 18).
  static double TimerFrequency(int hz);

  void Start(int hz);
  void Stop();
  // The BIOS's beep, `seconds` long, in place of whatever sounds until it
  // ends; then the tone (or the silence) goes on.
  void Beep(int hz, double seconds);
  // Whether the output is (and stays) silent: stopped, the ramp done and no
  // beep left.
  bool Silent() const { return target_level_ == 0.0 && level_ == 0.0 && beep_left_ == 0; }

  void Render(std::span<int16_t> samples);

 private:
  int sample_rate_;
  double ramp_step_;
  double phase_ = 0.0;  // 0..1 through the current cycle
  double step_ = 0.0;   // cycles per sample
  double level_ = 0.0;
  double target_level_ = 0.0;
  double beep_phase_ = 0.0;
  double beep_step_ = 0.0;
  long beep_left_ = 0;  // samples
};

}  // namespace folio
