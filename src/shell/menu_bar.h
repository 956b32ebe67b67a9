#pragma once

#include <cstdint>

#include "pc/surface.h"

namespace folio {

// The bar along the bottom of the screen: its inside blanked, the dividers
// and the eight labels as they stand on `current_page`.
void DrawMenuBar(Surface& surface, int16_t current_page);

// The selected button's label in colour 0 on a bar of colour 1, over the
// bar DrawMenuBar drew.
void HighlightSelectedButton(Surface& surface, uint8_t selected_button, int16_t current_page);

}  // namespace folio
