/*
 * Draws code page 437 bytes with glyph indices equal to the bytes, giving cairo matching UTF-8
 * text and clusters so that a PDF reader extracts readable characters.
 */
#include "printing/pdf/cp437_glyphs.h"

#include <cstdint>
#include <string>
#include <vector>

#include "pc/cp437.h"
#include "pc/cp437_text.h"
#include "printing/pdf/dot_font.h"

namespace folio {

void ShowCp437Text(cairo_t* cr, std::string_view text, double left, double baseline,
                   double cell_width, double line_height) {
  if (text.empty()) return;
  cairo_matrix_t cell;
  // A glyph's cell is kDotFontAdvance by 1 in font space, so this scale makes it cell_width by
  // line_height.
  cairo_matrix_init_scale(&cell, cell_width / kDotFontAdvance, line_height);
  cairo_set_font_matrix(cr, &cell);

  std::string utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    const std::size_t before = utf8.size();
    AppendUtf8(utf8, Cp437ToUnicode(byte));
    glyphs.push_back({byte, left + static_cast<double>(i) * cell_width, baseline});
    // Each cluster ties one glyph to the UTF-8 bytes appended for its character.
    clusters.push_back({static_cast<int>(utf8.size() - before), 1});
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

}  // namespace folio
