/*
 * Passes each speaker call to both the event log and the host, logging first; tones at or below
 * kHighestIgnoredHz reach neither.
 */
#include "pc/speaker.h"

namespace folio {

Speaker::Speaker(Host& host, const Display& display, EventLog& events)
    : host_(host), display_(display), events_(events) {}

void Speaker::Sound(int hz) {
  if (hz <= kHighestIgnoredHz) return;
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
