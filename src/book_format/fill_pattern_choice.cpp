/*
 * Keeps the low byte of any number but 0: 257 gives 1, -1 gives 255.
 */
#include "book_format/fill_pattern_choice.h"

#include "pc/surface.h"

namespace folio {

uint8_t ChosenFillPattern(int16_t number) {
  return number == 0 ? kCloseDotFill : static_cast<uint8_t>(number & 0xFF);
}

}  // namespace folio
