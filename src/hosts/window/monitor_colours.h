#pragma once

#include <cstdint>

#include "hosts/window_look.h"

namespace folio {

// The colour as 0xAARRGGBB that a lit pixel of CGA colour `number` (0 to 15)
// shows in on `monitor`. A monochrome monitor fed the CGA's signal showed
// each colour's brightness, not its hue: the phosphor at that colour's luma
// (black stays black, white is the phosphor at full), never dimmer than the
// CGA's dark grey so that a page in dark blue stays readable.
uint32_t MonitorColour(Monitor monitor, int number);

}  // namespace folio
