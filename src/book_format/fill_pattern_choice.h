#pragma once

#include <cstdint>

namespace folio {

// The fill pattern a "ch" line's number chooses: 0 the close dots, any other
// number its low byte, which may name no pattern at all.
uint8_t ChosenFillPattern(int16_t number);

}  // namespace folio
