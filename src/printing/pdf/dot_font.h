#pragma once

#include <cairo.h>

namespace folio {

// A font whose glyph N is byte N of code page 437 in the PC's 8x16 font,
// each lit pixel a round dot, as a 9-pin head prints it. A glyph's cell is
// kDotFontAdvance wide and 1 high in font space, its baseline three
// quarters down; scale it with the font matrix to a character's width and
// a line's height. The caller owns the face.
cairo_font_face_t* CreateDotFontFace();

// The same glyphs as the screen shows them: each lit pixel a square that
// fills its place in the cell.
cairo_font_face_t* CreateScreenFontFace();

// Half a unit: text extraction takes a Type 3 font's size from its glyphs'
// widths against a typical letter's half an em, so this width makes the
// text's size the line's height.
inline constexpr double kDotFontAdvance = 0.5;

}  // namespace folio
