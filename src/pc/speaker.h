#pragma once

#include <cstdint>

#include "pc/display.h"
#include "pc/events.h"
#include "pc/host.h"

namespace folio {

// The PC speaker and the Delay of the CRT unit.
class Speaker {
 public:
  Speaker(Host& host, const Display& display, EventLog& events);

  // A tone of `hz` hertz; 18 or less changes nothing.
  void Sound(int hz);
  void NoSound();
  // Waits `ms` milliseconds (the host presents the screen meanwhile).
  void Delay(uint16_t ms);

 private:
  Host& host_;
  const Display& display_;
  EventLog& events_;
};

}  // namespace folio
