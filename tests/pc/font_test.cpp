/*
 * Checks the built-in fonts: the 8x8 and 8x16 bitmap glyphs, read as one byte per row with the
 * high bit as the leftmost pixel, and the Triplex stroke font, whose glyphs are point lists where
 * a pen-up marker separates strokes. The tests pin which code page 437 characters are blank, a few
 * known shapes and the Triplex coverage and letter height.
 */
#include <gtest/gtest.h>

#include "pc/fonts.h"

namespace folio {
namespace {

// True when every row of a glyph is zero, so nothing would be drawn; an empty span also counts as
// blank.
bool Blank(std::span<const uint8_t> rows) {
  for (uint8_t row : rows) {
    if (row != 0) return false;
  }
  return true;
}

// Every code page 437 character has a shape, except the three blanks.
TEST(Fonts, EveryCharacterButTheBlanksHasAGlyph) {
  for (int c = 0; c < 256; ++c) {
    // Bytes 0, 32 and 255 are the code page's blank characters; every other byte must light at
    // least one pixel in both fonts.
    const bool blank = c == 0 || c == 32 || c == 255;
    EXPECT_EQ(Blank(Vga8Glyph(static_cast<uint8_t>(c))), blank) << "8x8 " << c;
    EXPECT_EQ(Blank(Vga16Glyph(static_cast<uint8_t>(c))), blank) << "8x16 " << c;
  }
}

TEST(Fonts, BlockElementsInBothFonts) {
  for (uint8_t row : Vga8Glyph(219)) EXPECT_EQ(row, 0xFF);
  for (uint8_t row : Vga16Glyph(219)) EXPECT_EQ(row, 0xFF);
  // Byte 220 is the lower half block: the top eight of sixteen rows are empty and the bottom eight
  // full.
  const Glyph16& lower_half = Vga16Glyph(220);
  for (int row = 0; row < 16; ++row) EXPECT_EQ(lower_half[row], row < 8 ? 0x00 : 0xFF) << row;
  const Glyph8& left_half = Vga8Glyph(221);
  for (uint8_t row : left_half) EXPECT_EQ(row, 0xF0);
}

TEST(Fonts, LettersAreTheVgaShapes) {
  EXPECT_EQ(Vga8Glyph('A')[0], 0x38);
  EXPECT_EQ(Vga8Glyph('A')[7], 0x00);
  EXPECT_NE(Vga8Glyph('a'), Vga8Glyph('A'));
  EXPECT_NE(Vga16Glyph('B'), Vga16Glyph('8'));
  // Drawn here for the 8x8 font, which lacks them: the triangles point
  // right and left.
  EXPECT_EQ(Vga8Glyph(16)[0], 0x80);
  EXPECT_EQ(Vga8Glyph(17)[0], 0x02);
}

TEST(Fonts, TriplexCoversPrintableAscii) {
  for (int c = 33; c <= 126; ++c) {
    // TriplexGlyph gives null for bytes the font has no glyph for; the space has a glyph but no
    // strokes.
    const StrokeGlyph* glyph = TriplexGlyph(static_cast<uint8_t>(c));
    ASSERT_NE(glyph, nullptr) << c;
    EXPECT_GT(glyph->Advance(), 0) << c;
    EXPECT_FALSE(TriplexStrokes(*glyph).empty()) << c;
  }
  ASSERT_NE(TriplexGlyph(' '), nullptr);
  EXPECT_TRUE(TriplexStrokes(*TriplexGlyph(' ')).empty());
  EXPECT_EQ(TriplexGlyph(31), nullptr);
  EXPECT_EQ(TriplexGlyph(200), nullptr);
}

TEST(Fonts, TriplexCapitalsSpanTheCapitalHeight) {
  for (char c : {'H', 'E', 'T', 'Z'}) {
    int top = 100, bottom = -100;
    // Pen-up markers carry no position, so they are skipped; the smallest y is the top of the
    // letter and the largest its bottom, which for these flat-topped, flat-bottomed capitals must
    // equal the cap line and the baseline.
    for (const StrokePoint& point : TriplexStrokes(*TriplexGlyph(static_cast<uint8_t>(c)))) {
      if (point.x == kPenUp) continue;
      top = std::min<int>(top, point.y);
      bottom = std::max<int>(bottom, point.y);
    }
    EXPECT_EQ(top, kTriplexCapTop) << c;
    EXPECT_EQ(bottom, kTriplexBaseline) << c;
  }
}

}  // namespace
}  // namespace folio
