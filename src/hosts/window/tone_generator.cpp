#include "hosts/window/tone_generator.h"

#include <algorithm>
#include <cmath>

namespace folio {

namespace {

// The correction that rounds off a step of the square wave at phase 0,
// spread over one sample either side of it.
double PolyBlep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// The band-limited square wave at `phase` of its cycle.
double SquareWave(double phase, double step) {
  double wave = phase < 0.5 ? 1.0 : -1.0;
  wave += PolyBlep(phase, step);
  wave -= PolyBlep(std::fmod(phase + 0.5, 1.0), step);
  return wave;
}

}  // namespace

ToneGenerator::ToneGenerator(int sample_rate)
    : sample_rate_(sample_rate), ramp_step_(1.0 / (kRampSeconds * sample_rate)) {}

double ToneGenerator::TimerFrequency(int hz) {
  const auto divisor = static_cast<int>(kTimerHz) / hz;
  return kTimerHz / divisor;
}

void ToneGenerator::Start(int hz) {
  // From silence the wave starts at the top of a cycle; a running tone
  // keeps its phase.
  if (Silent()) phase_ = 0.0;
  // Above half the sample rate nothing can be heard; keep the wave defined.
  step_ = std::min(TimerFrequency(hz) / sample_rate_, 0.5);
  target_level_ = kLevel;
}

void ToneGenerator::Stop() { target_level_ = 0.0; }

void ToneGenerator::Beep(int hz, double seconds) {
  beep_phase_ = 0.0;
  beep_step_ = std::min(TimerFrequency(hz) / sample_rate_, 0.5);
  beep_left_ = std::lround(seconds * sample_rate_);
}

void ToneGenerator::Render(std::span<int16_t> samples) {
  for (int16_t& sample : samples) {
    if (beep_left_ > 0) {
      --beep_left_;
      sample =
          static_cast<int16_t>(std::lround(SquareWave(beep_phase_, beep_step_) * kLevel * 32767.0));
      beep_phase_ += beep_step_;
      if (beep_phase_ >= 1.0) beep_phase_ -= 1.0;
      continue;
    }
    if (Silent()) {
      sample = 0;
      continue;
    }
    if (level_ < target_level_) {
      level_ = std::min(level_ + ramp_step_ * kLevel, target_level_);
    } else if (level_ > target_level_) {
      level_ = std::max(level_ - ramp_step_ * kLevel, target_level_);
    }
    sample = static_cast<int16_t>(std::lround(SquareWave(phase_, step_) * level_ * 32767.0));
    phase_ += step_;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

}  // namespace folio
