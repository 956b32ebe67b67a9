/*
 * Looks glyphs up in the generated tables: VGA glyphs directly by byte, Triplex glyphs offset from
 * their first character, and their strokes sliced from one shared point table.
 */
#include "pc/fonts.h"

namespace folio {

const Glyph8& Vga8Glyph(uint8_t cp437) { return font_data::kVga8[cp437]; }

const Glyph16& Vga16Glyph(uint8_t cp437) { return font_data::kVga16[cp437]; }

const StrokeGlyph* TriplexGlyph(uint8_t character) {
  // Space (32) gives index 0; bytes below 32 go negative and get nullptr.
  const int index = character - font_data::kFirstTriplexCharacter;
  if (index < 0 || index >= static_cast<int>(font_data::kTriplexGlyphs.size())) return nullptr;
  return &font_data::kTriplexGlyphs[static_cast<size_t>(index)];
}

std::span<const StrokePoint> TriplexStrokes(const StrokeGlyph& glyph) {
  return font_data::kTriplexPoints.subspan(glyph.first, glyph.count);
}

}  // namespace folio
