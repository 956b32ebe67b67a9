#pragma once

#include <cairo.h>

#include <string_view>

namespace folio {

// Shows code page 437 `text` in the current font face (one of dot_font.h's,
// whose glyph N is byte N), one character a cell of `cell_width` by
// `line_height` points from `left` on `baseline`, with its text as UTF-8,
// one cluster a character, so that the PDF's text reads back as shown.
void ShowCp437Text(cairo_t* cr, std::string_view text, double left, double baseline,
                   double cell_width, double line_height);

}  // namespace folio
