#include "pc/speaker.h"

namespace folio {

namespace {

// The timer divisor for 18 Hz or less does not fit its 16 bits: the
// speaker keeps what it was doing.
constexpr int kLowestTone = 18;

}  // namespace

Speaker::Speaker(Host& host, const Display& display, EventLog& events)
    : host_(host), display_(display), events_(events) {}

void Speaker::Sound(int hz) {
  if (hz <= kLowestTone) return;
  events_.Tone(hz);
  host_.StartTone(hz);
}

void Speaker::NoSound() {
  events_.Silence();
  host_.StopTone();
}

void Speaker::Delay(uint16_t ms) {
  events_.Pause(ms);
  host_.Wait(ms, display_);
}

}  // namespace folio
