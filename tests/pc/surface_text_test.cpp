/*
 * Tests how Surface draws text: where the 8x8 default font's glyphs sit, how they scale, colour
 * and turn, how tall and wide the stroked triplex font is, how justification places the text about
 * its anchor, when OutText moves the pen, how text clips at and far beyond the edges, and that
 * TextMayShow never says false where text would light a pixel. Most checks draw into a fresh
 * Surface and compare the helpers' LitBox or Picture against boxes worked out from the anchor, the
 * cell size and the justification. The parameterised suites name their cases with SizeName and
 * JustifyName.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/fonts.h"
#include "pc/surface.h"
#include "surface_test_helpers.h"

namespace folio {
namespace {

using surface_test::Box;
using surface_test::LitBox;
using surface_test::LitPixels;
using surface_test::Picture;

// A glyph that lights every pixel of its cell, so the lit box of one such character is exactly its
// cell.
constexpr char kFullBlock[] = "\xDB";

TEST(SurfaceText, EightByEightGlyphSitsBelowAndRightOfThePoint) {
  Surface surface;
  surface.OutTextXY(100, 50, "A");
  EXPECT_EQ(Picture(surface, 100, 50, 107, 50), "..###...\n");
  const Glyph8& glyph = Vga8Glyph('A');
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Each glyph row is a byte with the leftmost pixel in the high bit, so column c is bit 7 -
      // c.
      EXPECT_EQ(surface.GetPixel(100 + column, 50 + row), (glyph[row] >> (7 - column)) & 1);
    }
  }
  // Nothing lights below the cell's last row, 50 + 7.
  EXPECT_LE(LitBox(surface).bottom, 57);
}

struct BlockCase {
  // The side of one glyph cell, in pixels, at that size.
  int size;
  int cell;
};

class TextSizes : public ::testing::TestWithParam<BlockCase> {};

TEST_P(TextSizes, FullBlockFillsItsCell) {
  const auto [size, cell] = GetParam();
  Surface surface;
  surface.SetTextStyle(kDefaultFont, kHorizDir, size);
  surface.OutTextXY(10, 20, kFullBlock);
  // For size 2 the cell is 16, so the box runs from (10, 20) to (25, 35) with 256 pixels lit, and
  // each character of "ab" is one cell wide.
  EXPECT_EQ(LitBox(surface), (Box{10, 20, 10 + cell - 1, 20 + cell - 1}));
  EXPECT_EQ(LitPixels(surface).size(), static_cast<size_t>(cell * cell));
  EXPECT_EQ(surface.TextWidth("ab"), 2 * cell);
  EXPECT_EQ(surface.TextHeight("ab"), cell);
}

// A case named after its text size: Size2.
template <typename Case>
std::string SizeName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = "Size";
  return name += std::to_string(info.param.size);
}

// Size 0 draws like size 1, with 8-pixel cells; sizes above 1 multiply the cell by the size.
INSTANTIATE_TEST_SUITE_P(Surface, TextSizes,
                         ::testing::Values(BlockCase{0, 8}, BlockCase{1, 8}, BlockCase{2, 16},
                                           BlockCase{3, 24}),
                         SizeName<BlockCase>);

TEST(SurfaceText, SizeTwoDoublesEveryPixel) {
  Surface small, large;
  small.OutTextXY(0, 0, "Ag");
  large.SetTextStyle(kDefaultFont, kHorizDir, 2);
  large.OutTextXY(0, 0, "Ag");
  // At size 2 pixel (x, y) copies pixel (x/2, y/2) of size 1; 32 columns cover both 16-pixel cells
  // of "Ag".
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      // ASSERT stops at the first mismatch instead of reporting every pixel after it.
      ASSERT_EQ(large.GetPixel(x, y), small.GetPixel(x / 2, y / 2)) << x << "," << y;
    }
  }
}

TEST(SurfaceText, SetsOnlyTheGlyphPixelsInTheDrawingColour) {
  Surface surface;
  surface.Bar(0, 0, 20, 10);
  surface.SetColor(0);
  surface.OutTextXY(2, 1, "A");
  // Across x = 0..10 the bar stays lit except where row 0 of 'A' darkens columns 4..6, so the
  // glyph's unlit pixels leave the lit background alone.
  EXPECT_EQ(Picture(surface, 0, 1, 10, 1), "####...####\n");
  EXPECT_EQ(surface.GetPixel(2, 9), 1);  // the glyph's empty bottom row
}

// Vertical value 1 is the centre, as JustifyName's table shows; it has no named constant here.
struct JustifyCase {
  int horizontal;
  int vertical;
  Box box;
};

class TextJustification : public ::testing::TestWithParam<JustifyCase> {};

// Two full blocks, 16x8, placed about (100, 50).
TEST_P(TextJustification, PlacesTheTextBoxAboutThePoint) {
  const JustifyCase c = GetParam();
  Surface surface;
  surface.SetTextJustify(c.horizontal, c.vertical);
  surface.OutTextXY(100, 50, "\xDB\xDB");
  EXPECT_EQ(LitBox(surface), c.box);
}

// {kLeftText, kTopText} gives LeftTop.
std::string JustifyName(const ::testing::TestParamInfo<JustifyCase>& info) {
  // Indexed by the justification constants.
  static constexpr const char* kHorizontal[] = {"Left", "Centre", "Right"};
  static constexpr const char* kVertical[] = {"Bottom", "Centre", "Top"};
  std::string name = kHorizontal[info.param.horizontal];
  return name += kVertical[info.param.vertical];
}

// The box is 16x8: centred, its left is 100 - 16/2 = 92; right-aligned, its right edge is the
// point itself, so its left is 100 - 16 + 1 = 85; vertically centred, its top is 50 - 8/2 = 46;
// bottom-aligned, its top is 50 - 8 + 1 = 43.
INSTANTIATE_TEST_SUITE_P(Surface, TextJustification,
                         ::testing::Values(JustifyCase{kLeftText, kTopText, {100, 50, 115, 57}},
                                           JustifyCase{kCenterText, kTopText, {92, 50, 107, 57}},
                                           JustifyCase{kRightText, kTopText, {85, 50, 100, 57}},
                                           JustifyCase{kLeftText, 1, {100, 46, 115, 53}},
                                           JustifyCase{kCenterText, 1, {92, 46, 107, 53}},
                                           JustifyCase{kLeftText, kBottomText, {100, 43, 115, 50}}),
                         JustifyName);

struct TriplexCase {
  int size;
  int height;
};

class TriplexHeights : public ::testing::TestWithParam<TriplexCase> {};

TEST_P(TriplexHeights, CapitalHSpansTheCapitalHeight) {
  const auto [size, height] = GetParam();
  Surface surface;
  surface.SetTextStyle(kTriplexFont, kHorizDir, size);
  // TextHeight of "H" must equal the drawn ink height, and top-justified ink starts on the
  // anchor's row.
  EXPECT_EQ(surface.TextHeight("H"), height);
  surface.OutTextXY(100, 50, "H");
  const Box box = LitBox(surface);
  EXPECT_EQ(box.top, 50);
  EXPECT_EQ(box.bottom - box.top + 1, height);
  EXPECT_GE(box.left, 100);
  EXPECT_LE(box.right, 100 + surface.TextWidth("H"));
}

// The heights are no single multiple of the size: size 4 gives 21, not twice size 2's 14, so each
// is listed.
INSTANTIATE_TEST_SUITE_P(Surface, TriplexHeights,
                         ::testing::Values(TriplexCase{2, 14}, TriplexCase{5, 28},
                                           TriplexCase{4, 21}, TriplexCase{10, 84}),
                         SizeName<TriplexCase>);

// The page scripts' large text: centred both ways, or left or right aligned
// about a vertical centre.
TEST(SurfaceText, TriplexCentredAndRightAligned) {
  Surface centred;
  centred.SetTextStyle(kTriplexFont, kHorizDir, 5);
  centred.SetTextJustify(kCenterText, 1);
  const int width = centred.TextWidth("HH");
  centred.OutTextXY(320, 100, "HH");
  const Box box = LitBox(centred);
  // A size 5 "H" is 28 high, as TriplexHeights gives, so centring on y = 100 puts the top at 100 -
  // 14 = 86 and the bottom at 113.
  EXPECT_EQ(box.top, 86);
  EXPECT_EQ(box.bottom, 113);
  // The glyphs' side bearings are blank, so the ink sits inside the box.
  EXPECT_GE(box.left, 320 - width / 2);
  EXPECT_LE(box.right, 320 - width / 2 + width);
  // The ink is allowed 2 pixels off centre, since the bearings of a glyph need not match.
  EXPECT_NEAR((box.left + box.right) / 2.0, 320, 2);

  Surface right;
  right.SetTextStyle(kTriplexFont, kHorizDir, 2);
  right.SetTextJustify(kRightText, 1);
  right.OutTextXY(600, 100, "H");
  EXPECT_LE(LitBox(right).right, 600);
  // Ink ends at or just left of the anchor, within a 10-pixel allowance for the right side
  // bearing.
  EXPECT_GE(LitBox(right).right, 590);
  // A size 2 "H" is 14 high, so centring on y = 100 puts its top at 93.
  EXPECT_EQ(LitBox(right).top, 93);
}

TEST(SurfaceText, TriplexWidthGrowsWithTheText) {
  Surface surface;
  surface.SetTextStyle(kTriplexFont, kHorizDir, 2);
  EXPECT_GT(surface.TextWidth("HH"), surface.TextWidth("H"));
  EXPECT_GT(surface.TextWidth("W"), surface.TextWidth("i"));
  // Empty text measures zero.
  EXPECT_EQ(surface.TextWidth(""), 0);
  surface.OutTextXY(0, 0, "Hello, world!");
  // With left and top alignment at x = 0, the ink never passes the measured width.
  EXPECT_LE(LitBox(surface).right, surface.TextWidth("Hello, world!"));
}

TEST(SurfaceText, OutTextMovesOnlyWhenLeftAligned) {
  Surface surface;
  surface.MoveTo(10, 20);
  surface.OutText("abc");
  // Each default-font character is 8 wide, so "abc" moves the pen from 10 to 34 and "d" to 42,
  // along the same row.
  EXPECT_EQ(surface.GetX(), 34);
  EXPECT_EQ(surface.GetY(), 20);
  surface.OutText("d");
  EXPECT_EQ(surface.GetX(), 42);
  Surface direct;
  direct.OutTextXY(10, 20, "abcd");
  // Two OutText calls light exactly what one OutTextXY of "abcd" lights.
  EXPECT_EQ(LitPixels(surface), LitPixels(direct));
  surface.SetTextJustify(kCenterText, kTopText);
  surface.OutText("xyz");
  // Centred OutText still draws but leaves the pen at 42.
  EXPECT_EQ(surface.GetX(), 42);
}

// Vertical text runs upwards: a glyph turned a quarter anticlockwise, its
// top row along the left of its cell.
TEST(SurfaceText, VerticalTextTurnsTheGlyphs) {
  Surface surface;
  // Direction 1 is the vertical direction, kHorizDir the other.
  surface.SetTextStyle(kDefaultFont, 1, 1);
  surface.OutTextXY(100, 100, "A");
  EXPECT_EQ(Picture(surface, 100, 100, 100, 107), ".\n.\n.\n#\n#\n#\n.\n.\n");
  surface.ClearDevice();
  surface.OutTextXY(100, 100, "\xDB\xDB");
  // In vertical text the cells stack along y, so two full blocks make an 8-wide, 16-high box.
  EXPECT_EQ(LitBox(surface), (Box{100, 100, 107, 115}));
}

TEST(SurfaceText, ClipsAtTheEdgesAndFarAway) {
  Surface surface;
  surface.OutTextXY(636, 196, kFullBlock);
  // At (636, 196) only the 4x4 corner of the cell fits on the screen.
  EXPECT_EQ(LitBox(surface), (Box{636, 196, 639, 199}));
  surface.SetTextStyle(kTriplexFont, kHorizDir, 10);
  for (int16_t v : {int16_t{-32768}, int16_t{32767}}) {
    surface.OutTextXY(v, v, "Far away");
    surface.OutTextXY(v, 100, "Far away");
  }
  surface.SetTextStyle(kDefaultFont, kHorizDir, 10);
  // Three hundred 80-pixel cells from 32700 run far past the int16 range; the unchanged box shows
  // none of them lands on the screen.
  surface.OutTextXY(32700, 32700, std::string(300, '\xDB'));
  EXPECT_EQ(LitBox(surface), (Box{636, 196, 639, 199}));
}

// A cell of the small font wholly on the screen is drawn without clipping,
// one that meets an edge pixel by pixel: each lights just its visible part.
TEST(SurfaceText, AFullBlockLightsWhatOfItIsOnTheScreenAtEveryEdge) {
  struct EdgeCase {
    int16_t x;
    int16_t y;
    Box lit;
  };
  // At (-1, -1) the cell covers -1..6, so 0..6 lights; at (-7, 100) and (300, -7) only one column
  // or one row of it is on the screen.
  const EdgeCase cases[] = {
      {0, 0, {0, 0, 7, 7}},
      {-1, -1, {0, 0, 6, 6}},
      {632, 192, {632, 192, 639, 199}},
      {633, 193, {633, 193, 639, 199}},
      {-7, 100, {0, 100, 0, 107}},
      {300, -7, {300, 0, 307, 0}},
  };
  for (const EdgeCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.x) + "," + std::to_string(test.y));
    Surface surface;
    surface.OutTextXY(test.x, test.y, kFullBlock);
    EXPECT_EQ(LitBox(surface), test.lit);
  }
}

// TextMayShow says false only for text that lights nothing: the drawing
// moves with its anchor, so its lit pixels measured once, whole on the
// screen, say at which anchors it would meet the screen, and there it says
// true. The stroked font's descenders and wide glyphs reach out of the box.
TEST(SurfaceText, TextMayShowWhereverTheTextWouldLightAPixel) {
  struct MayShowCase {
    int font;
    int direction;
    int size;
    int horizontal;
    int vertical;
    const char* text;
  };
  const MayShowCase cases[] = {
      {kDefaultFont, kHorizDir, 1, kLeftText, kTopText, "Ag"},
      {kDefaultFont, 1, 3, kCenterText, 1, "Hi"},
      {kDefaultFont, kHorizDir, 2, kRightText, kBottomText, "\xDB"},
      {kTriplexFont, kHorizDir, 1, kLeftText, kTopText, "Wgjy"},
      {kTriplexFont, kHorizDir, 2, kCenterText, 1, "jQ|{"},
      {kTriplexFont, kHorizDir, 5, kRightText, kBottomText, "Tyg"},
      {kTriplexFont, 1, 4, kRightText, kBottomText, "Mg"},
  };
  constexpr int kAnchorX = 320;
  constexpr int kAnchorY = 100;
  for (const MayShowCase& test : cases) {
    SCOPED_TRACE(test.text);
    Surface surface;
    surface.SetTextStyle(test.font, test.direction, test.size);
    surface.SetTextJustify(test.horizontal, test.vertical);
    surface.OutTextXY(kAnchorX, kAnchorY, test.text);
    const Box lit = LitBox(surface);
    // The reference drawing must sit wholly inside the screen, or a clipped box would understate
    // where the ink reaches.
    ASSERT_GT(lit.left, 0);
    ASSERT_LT(lit.right, kScreenWidth - 1);
    ASSERT_GT(lit.top, 0);
    ASSERT_LT(lit.bottom, kScreenHeight - 1);
    // Shifting the anchor shifts the ink by the same amount, so x = 320 - lit.right puts the ink's
    // right edge on column 0, one less puts it just off, and the other two do the same at the
    // right edge; ys do this for the top and bottom.
    std::vector<int> xs{kAnchorX - lit.right, kAnchorX - lit.right - 1,
                        kAnchorX + kScreenWidth - 1 - lit.left, kAnchorX + kScreenWidth - lit.left};
    std::vector<int> ys{kAnchorY - lit.bottom, kAnchorY - lit.bottom - 1,
                        kAnchorY + kScreenHeight - 1 - lit.top, kAnchorY + kScreenHeight - lit.top};
    // A coarse grid reaching well past every edge adds many anchors where the text cannot show.
    for (int x = -900; x <= 1540; x += 7) xs.push_back(x);
    for (int y = -400; y <= 600; y += 5) ys.push_back(y);
    int said_false = 0;
    for (const int x : xs) {
      for (const int y : ys) {
        // The same shift: the box moved by (x - 320, y - 100) overlaps the screen.
        const bool meets = lit.right + x - kAnchorX >= 0 &&
                           lit.left + x - kAnchorX < kScreenWidth &&
                           lit.bottom + y - kAnchorY >= 0 && lit.top + y - kAnchorY < kScreenHeight;
        const bool may_show =
            surface.TextMayShow(static_cast<int16_t>(x), static_cast<int16_t>(y), test.text);
        // Where the text would not meet the screen, true is still allowed.
        if (meets) {
          EXPECT_TRUE(may_show) << x << ", " << y;
        }
        said_false += !may_show;
      }
    }
    // At least one false is required, so a TextMayShow that always said true would fail.
    EXPECT_GT(said_false, 0);
    // At the int16 extremes the answer must be false even though the shift there is largest.
    EXPECT_FALSE(surface.TextMayShow(-32768, -32768, test.text));
    EXPECT_FALSE(surface.TextMayShow(kAnchorX, 32767, test.text));
  }
}

}  // namespace
}  // namespace folio
