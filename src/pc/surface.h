#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pc/screen_words.h"
#include "pc/word_pixels.h"

namespace folio {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 200;

// BGI constants the viewer uses.
inline constexpr int kSolidLine = 0;
inline constexpr int kNormWidth = 1;
inline constexpr int kThickWidth = 3;
inline constexpr int kEmptyFill = 0;
inline constexpr int kSolidFill = 1;
inline constexpr int kCloseDotFill = 11;
inline constexpr int kDefaultFont = 0;  // 8x8 bitmap font
inline constexpr int kTriplexFont = 1;  // stroked font
inline constexpr int kHorizDir = 0;
inline constexpr int kLeftText = 0;
inline constexpr int kCenterText = 1;
inline constexpr int kRightText = 2;
inline constexpr int kBottomText = 0;
inline constexpr int kTopText = 2;
inline constexpr int kNormalPut = 0;
inline constexpr int kWhite = 15;

// The CGA screen in its 640x200 two-colour mode, with the drawing state of
// the graphics library. Pixels hold colour numbers 0 and 1; coordinates are
// signed 16-bit and every drawing is clipped to the screen. Values the
// library refuses (a fill pattern above 11, a colour above 1, a thickness
// above 3, a line style above 4) leave the state as it was.
class Surface {
 public:
  Surface();

  // InitGraph / SetGraphMode: clear, and every setting back to its default
  // (colour 1, solid fill in colour 1, solid thin lines, 8x8 font size 1,
  // left/top, white lit pixels, position 0,0).
  void Reset();
  // Clear to colour 0 and move to (0, 0).
  void ClearDevice();

  void SetColor(int colour);
  int GetColor() const { return colour_; }
  void SetLineStyle(int style, uint16_t pattern, int thickness);
  int LineThickness() const { return thickness_; }
  void SetFillStyle(int pattern, int colour);
  int FillPattern() const { return fill_pattern_; }
  int FillColour() const { return fill_colour_; }

  void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void MoveTo(int16_t x, int16_t y);
  void LineTo(int16_t x, int16_t y);
  int16_t GetX() const { return x_; }
  int16_t GetY() const { return y_; }
  void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void Circle(int16_t x, int16_t y, uint16_t radius);
  void Ellipse(int16_t x, int16_t y, int16_t start_angle, int16_t end_angle, uint16_t x_radius,
               uint16_t y_radius);
  void FloodFill(int16_t x, int16_t y, int border);
  void PutPixel(int16_t x, int16_t y, int colour);  // stores the colour's low bit
  int GetPixel(int16_t x, int16_t y) const;         // 0 outside the screen

  void OutTextXY(int16_t x, int16_t y, std::string_view text);
  // Whether OutTextXY of `text` at (x, y) in the current text style could
  // light a pixel of the screen: its box (for the stroked font, with the
  // farthest its strokes reach beyond it) meets the screen. Text for which
  // this is false changes no pixel.
  bool TextMayShow(int16_t x, int16_t y, std::string_view text) const;
  void OutText(std::string_view text);  // at the current position, which moves on
  // Font 0 (8x8 bitmap, 8·size pixels a cell) or 1 (Triplex); direction 0
  // horizontal or 1 upwards; sizes above 10 count as 10.
  void SetTextStyle(int font, int direction, int size);
  // Horizontal 0 left, 1 centre, 2 right; vertical 0 bottom, 1 centre, 2 top.
  void SetTextJustify(int horizontal, int vertical);
  int TextFont() const { return font_; }
  int TextSize() const { return text_size_; }
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  // Screen images: a header with the size, then the pixels. The corners
  // may come in either order; pixels off the screen read as 0. PutImage
  // (op 0 copy, 1 xor, 2 or, 3 and, 4 not) draws nothing when the image
  // would start left of or above the screen or pass its right edge, and
  // cuts it off at the bottom.
  uint32_t ImageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
  void GetImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::vector<uint8_t>& buffer) const;
  void PutImage(int16_t x, int16_t y, const std::vector<uint8_t>& buffer, int op);

  // Palette entry 0 of the CGA high-resolution mode: the colour (0..15) in
  // which lit pixels show.
  void SetPalette(int colour);
  int LitColour() const { return lit_colour_; }

  const std::array<uint8_t, kScreenWidth * kScreenHeight>& Pixels() const { return pixels_; }

  // The words drawn on the screen; cleared with it.
  ScreenWords& Words() { return words_; }
  const ScreenWords& Words() const { return words_; }

  // Words().AddPageLine and AddGridLine; while words are told apart, the
  // lines no longer on the screen make room when a page's lines fill what
  // is kept.
  std::optional<std::size_t> AddPageLine(std::string_view line);
  std::optional<std::size_t> AddGridLine(std::string_view line, int16_t x, int16_t y,
                                         int16_t pitch);

  // From now on each pixel remembers which character of Words().drawn drew
  // it last, so that VisibleWords can leave out the words later drawing
  // covered. For export; the viewer never turns it on.
  void KeepWordPixels();
  // The text drawn next is line `line` of Words().drawn, its first
  // character the line's character `column`, until LiftWordPen.
  void SetWordPen(std::size_t line, std::size_t column);
  void LiftWordPen();
  // Words().drawn as the screen now shows it (see WordPixels::Showing);
  // all of it unless KeepWordPixels was called.
  std::vector<std::string> VisibleWords() const;

 private:
  struct TextBox;

  // Every drawing call ends here, pixel by pixel: defined below, in the
  // header, so that the text and line loops inline it.
  void Plot(int x, int y, int colour);
  // Plot for a pixel known to be on the screen.
  void PlotWithin(int x, int y, int colour);
  void ThinLine(int x1, int y1, int x2, int y2, int colour);
  // A line in the drawing colour and line style; thick adds a pixel on each
  // side across the line's major axis.
  void StyledLine(int x1, int y1, int x2, int y2, bool thick);
  bool Thick() const { return thickness_ == kThickWidth; }
  // The colour the fill pattern gives the pixel at (x, y).
  int PatternColour(int x, int y) const;
  void FillSpan(int y, int x_from, int x_to);
  TextBox PlaceText(int x, int y, std::string_view text) const;
  bool BoxMayShow(const TextBox& box) const;
  void DrawBitmapText(const TextBox& box, std::string_view text);
  void DrawStrokedText(const TextBox& box, std::string_view text);
  // Plot's pen for character `index` of the text being drawn.
  uint32_t CharacterPen(std::size_t index);

  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels_;  // cleared by Reset
  ScreenWords words_;
  WordPixels word_pixels_;
  // The line and first column of the text drawn with SetWordPen, and the
  // pen Plot draws with: that of the character being drawn, else none.
  bool word_pen_set_ = false;
  std::size_t word_pen_line_ = 0;
  std::size_t word_pen_column_ = 0;
  uint32_t pen_ = WordPixels::kNoCharacter;
  // FloodFill's working space, kept from one fill to the next so that a page
  // of fills does not allocate for each: the pixels that may still join the
  // region, the region's spans and the seeds still to visit. A copy of the
  // surface starts with a space of its own. The marks are left uncleared:
  // a row is marked before it is read, and a fill that stays in a few rows
  // touches only their memory.
  struct FillSpace {
    struct Span {
      int y;
      int x_from;
      int x_to;
    };
    FillSpace() = default;
    FillSpace(const FillSpace& /*other*/) {}
    FillSpace& operator=(const FillSpace& /*other*/) { return *this; }
    std::unique_ptr<uint8_t[]> can_join;
    std::vector<Span> region;
    std::vector<std::pair<int, int>> seeds;
  };
  FillSpace fill_space_;
  int colour_ = 1;
  int line_style_ = kSolidLine;
  uint16_t line_pattern_ = 0xFFFF;
  int thickness_ = kNormWidth;
  int fill_pattern_ = kSolidFill;
  int fill_colour_ = 1;
  int font_ = kDefaultFont;
  int direction_ = kHorizDir;
  int text_size_ = 1;
  int justify_h_ = kLeftText;
  int justify_v_ = kTopText;
  int16_t x_ = 0;
  int16_t y_ = 0;
  int lit_colour_ = kWhite;
};

inline void Surface::PlotWithin(int x, int y, int colour) {
  pixels_[static_cast<size_t>(y * kScreenWidth + x)] = static_cast<uint8_t>(colour);
  word_pixels_.Draw(static_cast<size_t>(y * kScreenWidth + x), pen_);
}

inline void Surface::Plot(int x, int y, int colour) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  PlotWithin(x, y, colour);
}

}  // namespace folio
