#pragma once

// The fonts compiled into folio: the 8x8 and 8x16 VGA bitmap fonts in code
// page 437 order and the stroked Triplex font. The tables are generated at
// build time by tools/fontgen from the system's font files; nothing is read
// at run time.

#include <array>
#include <cstdint>
#include <span>

namespace folio {

// One row a byte, the leftmost pixel in the high bit.
using Glyph8 = std::array<uint8_t, 8>;
using Glyph16 = std::array<uint8_t, 16>;

const Glyph8& Vga8Glyph(uint8_t cp437);
const Glyph16& Vga16Glyph(uint8_t cp437);

// A stroked glyph is a list of points joined by lines; a point with
// x == kPenUp lifts the pen between two strokes. Coordinates are font units
// relative to the glyph's centre line, y growing downwards: capitals run
// from kTriplexCapTop to kTriplexBaseline.
struct StrokePoint {
  int8_t x;
  int8_t y;
};
inline constexpr int8_t kPenUp = -128;
inline constexpr int kTriplexCapTop = -12;
inline constexpr int kTriplexBaseline = 9;
inline constexpr int kTriplexCapHeight = kTriplexBaseline - kTriplexCapTop;

struct StrokeGlyph {
  int8_t left;     // left side bearing: the glyph's origin lies here
  int8_t right;    // the next glyph's origin lies here
  uint16_t first;  // index of the first point in the point table
  uint16_t count;
  int Advance() const { return right - left; }
};

// The Triplex glyph of a character, or nullptr when the font has none.
const StrokeGlyph* TriplexGlyph(uint8_t character);
std::span<const StrokePoint> TriplexStrokes(const StrokeGlyph& glyph);

namespace font_data {
// Defined by the generated font_data.cpp.
inline constexpr int kFirstTriplexCharacter = 32;
extern const std::array<Glyph8, 256> kVga8;
extern const std::array<Glyph16, 256> kVga16;
extern const std::span<const StrokeGlyph> kTriplexGlyphs;  // from kFirstTriplexCharacter on
extern const std::span<const StrokePoint> kTriplexPoints;
}  // namespace font_data

}  // namespace folio
