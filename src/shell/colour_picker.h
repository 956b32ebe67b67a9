#pragma once

#include <cstdint>

#include "pc/keyboard.h"
#include "pc/surface.h"
#include "pc/video.h"

namespace folio {

// The COLOR command: Up and Down step the colour of lit pixels through the
// 16 CGA colours from `colour_choice` until Enter or Esc; returns the colour
// chosen, which stays applied.
int16_t PickColour(int16_t colour_choice, Surface& screen, Keyboard& keyboard, Video& video);

}  // namespace folio
