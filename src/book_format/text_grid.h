#pragma once

#include <tuple>

#include "pc/fonts.h"

namespace folio {

// A text block's characters sit on a grid of 9 by 9 pixels, each an 8x8
// glyph of the default font in the grid's top left corner.
inline constexpr int kTextGrid = 9;
inline constexpr int kTextGlyphSize = std::tuple_size_v<Glyph8>;

}  // namespace folio
