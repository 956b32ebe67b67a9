#include "printing/pdf/dot_font.h"

#include <cstdint>

#include "pc/fonts.h"

namespace folio {

namespace {

constexpr int kGlyphColumns = 8;
constexpr int kGlyphRows = 16;
constexpr int kBaselineRow = 12;  // rows 12 to 15 hang below the baseline
// A 9-pin head's dot, in points, whatever the pitch: a narrower pitch puts
// the same dots closer together.
constexpr double kDotRadius = 0.42;

cairo_status_t InitFont(cairo_scaled_font_t*, cairo_t*, cairo_font_extents_t* extents) {
  extents->ascent = static_cast<double>(kBaselineRow) / kGlyphRows;
  extents->descent = 1.0 - extents->ascent;
  extents->height = 1.0;
  extents->max_x_advance = kDotFontAdvance;
  extents->max_y_advance = 0.0;
  return CAIRO_STATUS_SUCCESS;
}

// The glyph's cell in font space, the same for every glyph.
void SetCellExtents(cairo_text_extents_t* extents) {
  extents->x_bearing = 0;
  extents->y_bearing = -static_cast<double>(kBaselineRow) / kGlyphRows;
  extents->width = kDotFontAdvance;
  extents->height = 1.0;
  extents->x_advance = kDotFontAdvance;
  extents->y_advance = 0;
}

bool IsLit(const Glyph16& rows, int row, int column) {
  return (rows[static_cast<std::size_t>(row)] & (0x80 >> column)) != 0;
}

cairo_status_t RenderDotGlyph(cairo_scaled_font_t* scaled_font, unsigned long glyph, cairo_t* cr,
                              cairo_text_extents_t* extents) {
  SetCellExtents(extents);
  if (glyph > 255) return CAIRO_STATUS_SUCCESS;

  // Font space is stretched to the character's cell; the dots stay round by
  // being drawn in points.
  cairo_matrix_t font_matrix;
  cairo_scaled_font_get_font_matrix(scaled_font, &font_matrix);
  if (font_matrix.xx <= 0 || font_matrix.yy <= 0) return CAIRO_STATUS_SUCCESS;
  const Glyph16& rows = Vga16Glyph(static_cast<uint8_t>(glyph));
  for (int row = 0; row < kGlyphRows; ++row) {
    for (int column = 0; column < kGlyphColumns; ++column) {
      if (!IsLit(rows, row, column)) continue;
      cairo_save(cr);
      cairo_translate(cr, (column + 0.5) * kDotFontAdvance / kGlyphColumns,
                      (row + 0.5 - kBaselineRow) / kGlyphRows);
      cairo_scale(cr, 1.0 / font_matrix.xx, 1.0 / font_matrix.yy);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, kDotRadius, 0, 2 * 3.14159265358979323846);
      cairo_restore(cr);
    }
  }
  cairo_fill(cr);
  return CAIRO_STATUS_SUCCESS;
}

// Each run of lit pixels along a row one rectangle, so that neighbours
// join without seams.
cairo_status_t RenderSquareGlyph(cairo_scaled_font_t*, unsigned long glyph, cairo_t* cr,
                                 cairo_text_extents_t* extents) {
  SetCellExtents(extents);
  if (glyph > 255) return CAIRO_STATUS_SUCCESS;
  constexpr double kPixelWidth = kDotFontAdvance / kGlyphColumns;
  constexpr double kPixelHeight = 1.0 / kGlyphRows;
  const Glyph16& rows = Vga16Glyph(static_cast<uint8_t>(glyph));
  for (int row = 0; row < kGlyphRows; ++row) {
    int column = 0;
    while (column < kGlyphColumns) {
      if (!IsLit(rows, row, column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < kGlyphColumns && IsLit(rows, row, column)) ++column;
      cairo_rectangle(cr, first * kPixelWidth, (row - kBaselineRow) * kPixelHeight,
                      (column - first) * kPixelWidth, kPixelHeight);
    }
  }
  cairo_fill(cr);
  return CAIRO_STATUS_SUCCESS;
}

cairo_font_face_t* CreateFace(cairo_user_scaled_font_render_glyph_func_t render) {
  cairo_font_face_t* face = cairo_user_font_face_create();
  cairo_user_font_face_set_init_func(face, InitFont);
  cairo_user_font_face_set_render_glyph_func(face, render);
  return face;
}

}  // namespace

cairo_font_face_t* CreateDotFontFace() { return CreateFace(RenderDotGlyph); }

cairo_font_face_t* CreateScreenFontFace() { return CreateFace(RenderSquareGlyph); }

}  // namespace folio
