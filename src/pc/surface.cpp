#include "pc/surface.h"

#include <algorithm>

namespace folio {

namespace {

// The dash patterns of the predefined line styles 1 to 3 (dotted, centre,
// dashed); style 4 takes the caller's pattern. Bit 15 is the first pixel.
constexpr std::array<uint16_t, 4> kLineStylePatterns = {0xFFFF, 0xCCCC, 0xF878, 0xF8F8};
constexpr int kUserLine = 4;

}  // namespace

Surface::Surface() { Reset(); }

void Surface::Reset() {
  pixels_.fill(0);
  words_.Clear();
  word_pixels_.Clear();
  colour_ = 1;
  line_style_ = kSolidLine;
  line_pattern_ = 0xFFFF;
  thickness_ = kNormWidth;
  fill_pattern_ = kSolidFill;
  fill_colour_ = 1;
  font_ = kDefaultFont;
  direction_ = kHorizDir;
  text_size_ = 1;
  justify_h_ = kLeftText;
  justify_v_ = kTopText;
  x_ = 0;
  y_ = 0;
  lit_colour_ = kWhite;
}

void Surface::ClearDevice() {
  pixels_.fill(0);
  words_.Clear();
  word_pixels_.Clear();
  x_ = 0;
  y_ = 0;
}

void Surface::SetColor(int colour) {
  if (colour < 0 || colour > 1) return;
  colour_ = colour;
}

void Surface::SetLineStyle(int style, uint16_t pattern, int thickness) {
  if (style < 0 || style > kUserLine || thickness < 0 || thickness > kThickWidth) return;
  line_style_ = style;
  line_pattern_ = style == kUserLine ? pattern : kLineStylePatterns[static_cast<size_t>(style)];
  thickness_ = thickness;
}

void Surface::SetFillStyle(int pattern, int colour) {
  if (pattern < kEmptyFill || pattern > kCloseDotFill || colour < 0 || colour > 1) return;
  fill_pattern_ = pattern;
  fill_colour_ = colour;
}

void Surface::SetPalette(int colour) {
  if (colour < 0 || colour > 15) return;
  lit_colour_ = colour;
}

// The two-colour mode keeps one bit a pixel, so a larger colour number
// lands as its low bit, as the adapter would store it.
void Surface::PutPixel(int16_t x, int16_t y, int colour) { Plot(x, y, colour & 1); }

int Surface::GetPixel(int16_t x, int16_t y) const {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return 0;
  return pixels_[static_cast<size_t>(y * kScreenWidth + x)];
}

std::optional<std::size_t> Surface::AddPageLine(std::string_view line) {
  if (words_.drawn.size() >= ScreenWords::kMostPageLines) word_pixels_.DropCoveredLines(words_);
  return words_.AddPageLine(line);
}

std::optional<std::size_t> Surface::AddGridLine(std::string_view line, int16_t x, int16_t y,
                                                int16_t pitch) {
  if (words_.drawn.size() >= ScreenWords::kMostPageLines) word_pixels_.DropCoveredLines(words_);
  return words_.AddGridLine(line, x, y, pitch);
}

void Surface::KeepWordPixels() { word_pixels_.TurnOn(kScreenWidth, kScreenHeight); }

void Surface::SetWordPen(std::size_t line, std::size_t column) {
  word_pen_set_ = true;
  word_pen_line_ = line;
  word_pen_column_ = column;
  // The line is told apart even when none of its characters reaches the
  // screen.
  word_pixels_.PenOf(line, column);
}

void Surface::LiftWordPen() { word_pen_set_ = false; }

uint32_t Surface::CharacterPen(std::size_t index) {
  if (!word_pen_set_ || !word_pixels_.On()) return WordPixels::kNoCharacter;
  return word_pixels_.PenOf(word_pen_line_, word_pen_column_ + index);
}

std::vector<std::string> Surface::VisibleWords() const {
  return word_pixels_.Showing(words_.drawn, pixels_.data());
}

}  // namespace folio
