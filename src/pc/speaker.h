#pragma once

#include <cstdint>

#include "pc/display.h"
#include "pc/events.h"
#include "pc/host.h"

namespace folio {

// The PC speaker and the Delay of the CRT unit.
class Speaker {
 public:
  // The timer divisor for this many hertz or fewer does not fit its 16
  // bits: such a tone changes nothing, and the speaker keeps what it was
  // doing.
  static constexpr int kHighestIgnoredHz = 18;

  Speaker(Host& host, const Display& display, EventLog& events);

  // A tone of `hz` hertz; kHighestIgnoredHz or less changes nothing.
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
