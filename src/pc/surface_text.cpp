// Text in the 8x8 bitmap font and the stroked Triplex font.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "pc/fonts.h"
#include "pc/surface.h"

namespace folio {

namespace {

// Each row of a small-font glyph (a bit a pixel, leftmost the highest) as
// eight bytes of one pixel each, 0xFF where the pixel is lit: a row is then
// laid on the screen as one word.
static_assert(std::endian::native == std::endian::little, "the first byte is the leftmost pixel");
constexpr std::array<uint64_t, 256> SpreadRows() {
  std::array<uint64_t, 256> rows{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned column = 0; column < 8; ++column) {
      if (((bits >> (7 - column)) & 1) != 0) rows[bits] |= uint64_t{0xFF} << (8 * column);
    }
  }
  return rows;
}
constexpr std::array<uint64_t, 256> kSpreadRows = SpreadRows();

constexpr int kVerticalDir = 1;
constexpr int kCenterVertical = 1;
constexpr int kMaxTextSize = 10;

// The stroked font's magnification for each text size 1 to 10 (size 4 is
// the font's own size; size 0 takes it too), as multiplier and divisor.
struct Ratio {
  int multiplier;
  int divisor;
};
constexpr std::array<Ratio, kMaxTextSize + 1> kStrokeRatios = {
    {{1, 1}, {3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}}};

int FloorDiv(long long numerator, long long denominator) {
  long long quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
  return static_cast<int>(quotient);
}

// Font units to pixels. The capitals' 21 units span exactly 21·m/d pixel
// rows from the top row to the bottom one (14 at size 2, 28 at size 5), so a
// unit is (21·m/d − 1)/21 pixels; widths use the same scale.
class StrokeScale {
 public:
  explicit StrokeScale(int size) {
    const Ratio ratio = kStrokeRatios[static_cast<size_t>(size)];
    numerator_ = kTriplexCapHeight * ratio.multiplier - ratio.divisor;
    denominator_ = kTriplexCapHeight * ratio.divisor;
  }
  int Pixels(int units) const {
    return FloorDiv(2LL * units * numerator_ + denominator_, 2LL * denominator_);
  }

 private:
  int numerator_ = 1;
  int denominator_ = 1;
};

int StrokeAdvance(uint8_t character) {
  const StrokeGlyph* glyph = TriplexGlyph(character);
  if (glyph == nullptr) glyph = TriplexGlyph(' ');
  return glyph == nullptr ? 0 : glyph->Advance();
}

}  // namespace

// Where a text lands: the top-left corner of its box on the screen and the
// box's size along and across the text. Vertical text runs upwards from the
// bottom of its box.
struct Surface::TextBox {
  int left = 0;
  int top = 0;
  int length = 0;  // along the text
  int height = 0;  // across it
  bool vertical = false;

  // (along, across) inside the text's own frame, to the screen.
  int ScreenX(int along, int across) const { return vertical ? left + across : left + along; }
  int ScreenY(int along, int across) const {
    return vertical ? top + length - 1 - along : top + across;
  }
};

void Surface::SetTextStyle(int font, int direction, int size) {
  if (font != kDefaultFont && font != kTriplexFont) return;
  if (direction != kHorizDir && direction != kVerticalDir) return;
  if (size < 0) return;
  font_ = font;
  direction_ = direction;
  text_size_ = std::min(size, kMaxTextSize);
}

void Surface::SetTextJustify(int horizontal, int vertical) {
  if (horizontal < kLeftText || horizontal > kRightText) return;
  if (vertical < kBottomText || vertical > kTopText) return;
  justify_h_ = horizontal;
  justify_v_ = vertical;
}

int Surface::TextWidth(std::string_view text) const {
  if (font_ == kDefaultFont) {
    return static_cast<int>(text.size()) * 8 * std::max(text_size_, 1);
  }
  long long units = 0;
  for (char c : text) units += StrokeAdvance(static_cast<uint8_t>(c));
  return StrokeScale(text_size_).Pixels(static_cast<int>(std::min<long long>(units, 1 << 20)));
}

int Surface::TextHeight(std::string_view) const {
  if (font_ == kDefaultFont) return 8 * std::max(text_size_, 1);
  return StrokeScale(text_size_).Pixels(kTriplexCapHeight) + 1;
}

// Left, centre or right of the text at x; bottom, centre or top at y.
Surface::TextBox Surface::PlaceText(int x, int y, std::string_view text) const {
  TextBox box;
  box.length = TextWidth(text);
  box.height = TextHeight(text);
  box.vertical = direction_ == kVerticalDir;
  const int box_width = box.vertical ? box.height : box.length;
  const int box_height = box.vertical ? box.length : box.height;
  switch (justify_h_) {
    case kCenterText:
      box.left = x - box_width / 2;
      break;
    case kRightText:
      box.left = x - box_width + 1;
      break;
    default:
      box.left = x;
      break;
  }
  switch (justify_v_) {
    case kCenterVertical:
      box.top = y - box_height / 2;
      break;
    case kBottomText:
      box.top = y - box_height + 1;
      break;
    default:
      box.top = y;
      break;
  }
  return box;
}

void Surface::DrawBitmapText(const TextBox& box, std::string_view text) {
  const int scale = std::max(text_size_, 1);
  const int cell = 8 * scale;
  for (size_t i = 0; i < text.size(); ++i) {
    const int cell_along = static_cast<int>(i) * cell;
    // Cells wholly off the screen are passed over.
    const int cell_x = box.ScreenX(cell_along, 0);
    const int cell_y = box.ScreenY(cell_along, 0);
    if (!box.vertical && (cell_x >= kScreenWidth || cell_x + cell <= 0)) continue;
    if (box.vertical && (cell_y < 0 || cell_y - cell >= kScreenHeight)) continue;
    pen_ = CharacterPen(i);
    const Glyph8& glyph = Vga8Glyph(static_cast<uint8_t>(text[i]));
    if (scale == 1 && !box.vertical && !word_pixels_.On() && cell_x >= 0 &&
        cell_x + 8 <= kScreenWidth && box.top >= 0 && box.top + 8 <= kScreenHeight) {
      // Nearly every cell: the small font's whole cell on the screen, where
      // no one asks whose pixels are whose; each row is laid as one word.
      const uint64_t ink = uint64_t{0x0101010101010101} * static_cast<uint8_t>(colour_);
      for (int row = 0; row < 8; ++row) {
        const uint64_t lit = kSpreadRows[glyph[static_cast<size_t>(row)]];
        uint8_t* const start =
            &pixels_[static_cast<size_t>((box.top + row) * kScreenWidth + cell_x)];
        uint64_t word;
        std::memcpy(&word, start, sizeof word);
        word = (word & ~lit) | (ink & lit);
        std::memcpy(start, &word, sizeof word);
      }
      continue;
    }
    for (int row = 0; row < 8; ++row) {
      const uint8_t bits = glyph[static_cast<size_t>(row)];
      if (bits == 0) continue;
      for (int column = 0; column < 8; ++column) {
        if (((bits >> (7 - column)) & 1) == 0) continue;
        for (int sy = 0; sy < scale; ++sy) {
          for (int sx = 0; sx < scale; ++sx) {
            const int along = cell_along + column * scale + sx;
            const int across = row * scale + sy;
            Plot(box.ScreenX(along, across), box.ScreenY(along, across), colour_);
          }
        }
      }
    }
  }
  pen_ = WordPixels::kNoCharacter;
}

// The strokes are drawn one pixel wide whatever the line thickness, in the
// drawing colour. The capitals' top lies on the top of the text box.
void Surface::DrawStrokedText(const TextBox& box, std::string_view text) {
  const StrokeScale scale(text_size_);
  int origin_units = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    pen_ = CharacterPen(index);
    const uint8_t character = static_cast<uint8_t>(text[index]);
    const StrokeGlyph* glyph = TriplexGlyph(character);
    if (glyph != nullptr) {
      bool pen_down = false;
      int last_x = 0;
      int last_y = 0;
      for (const StrokePoint& point : TriplexStrokes(*glyph)) {
        if (point.x == kPenUp) {
          pen_down = false;
          continue;
        }
        const int along = scale.Pixels(origin_units + point.x - glyph->left);
        const int across = scale.Pixels(point.y - kTriplexCapTop);
        const int x = box.ScreenX(along, across);
        const int y = box.ScreenY(along, across);
        if (pen_down) ThinLine(last_x, last_y, x, y, colour_);
        pen_down = true;
        last_x = x;
        last_y = y;
      }
    }
    origin_units += StrokeAdvance(character);
    if (origin_units > (1 << 20)) break;  // far beyond any screen
  }
  pen_ = WordPixels::kNoCharacter;
}

// The bitmap font lights nothing outside the box. A stroke point's
// coordinates are bytes, so it lies within 256 font units, along and
// across, of where its glyph sits in the box: the stroked font reaches that
// far out, and a pixel of rounding more.
bool Surface::BoxMayShow(const TextBox& box) const {
  const long long reach = font_ == kDefaultFont ? 0 : StrokeScale(text_size_).Pixels(256) + 2;
  const long long width = box.vertical ? box.height : box.length;
  const long long height = box.vertical ? box.length : box.height;
  const long long left = box.left - reach;
  const long long top = box.top - reach;
  const long long right = box.left + width + reach;  // one past
  const long long bottom = box.top + height + reach;
  return right > 0 && left < kScreenWidth && bottom > 0 && top < kScreenHeight;
}

bool Surface::TextMayShow(int16_t x, int16_t y, std::string_view text) const {
  return BoxMayShow(PlaceText(x, y, text));
}

void Surface::OutTextXY(int16_t x, int16_t y, std::string_view text) {
  const TextBox box = PlaceText(x, y, text);
  // Text wholly off the screen, as far down a long text block, costs no
  // drawing.
  if (!BoxMayShow(box)) return;
  if (font_ == kDefaultFont) {
    DrawBitmapText(box, text);
  } else {
    DrawStrokedText(box, text);
  }
}

// The current position moves on only for left-aligned horizontal text, so
// that a run of OutText calls writes one line.
void Surface::OutText(std::string_view text) {
  OutTextXY(x_, y_, text);
  if (direction_ == kHorizDir && justify_h_ == kLeftText) {
    x_ = static_cast<int16_t>(std::clamp(x_ + TextWidth(text), -32768, 32767));
  }
}

}  // namespace folio
