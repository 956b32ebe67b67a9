/*
 * Checks how the page turns a "bi" line and the line after it into large text. Each parameter case
 * paints a script onto the page's screen, replays the expected surface calls on a fresh surface
 * and compares the two screens. The digit after "bi" sets the size, and L, C or R sets the
 * horizontal alignment, with vertical centring. The next line is always taken whole as the text.
 * Two further tests check that a caller's text settings survive a script without "bi", and that
 * big text really grows.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "page_fixture.h"

namespace folio::testing {
namespace {

// One parameter: the script to paint, and the surface calls expected to leave the same pixels.
struct BigTextCase {
  std::string name;
  std::string script;
  std::function<void(Surface&)> draw;
};

class BigTextTest : public PageTest, public ::testing::WithParamInterface<BigTextCase> {};

TEST_P(BigTextTest, PaintsWhatTheCallsPaint) {
  Paint(GetParam().script);
  Surface expected = FreshSurface();
  GetParam().draw(expected);
  EXPECT_TRUE(SameScreen(Screen(), expected));
  // Whatever the line asked for, the page goes on in the 8x8 font, left/top.
  EXPECT_EQ(Screen().TextFont(), kDefaultFont);
  EXPECT_EQ(Screen().TextSize(), 1);
}

// The text style and alignment a "bi" line asks for, then its text.
std::function<void(Surface&)> Big(int size, int align, int16_t x, int16_t y, std::string text) {
  // A size of 0 leaves the current font alone and a negative align skips justification, so "bi 5x"
  // gives size 5 but stays left/top.
  return [=](Surface& s) {
    if (size != 0) s.SetTextStyle(kTriplexFont, kHorizDir, size);
    if (align >= 0) s.SetTextJustify(align, kCenterText);
    s.OutTextXY(x, y, text);
  };
}

// In EmptyTextLine the blank line is consumed as the text, so only the rectangle after it is
// drawn.
INSTANTIATE_TEST_SUITE_P(
    Lines, BigTextTest,
    ::testing::Values(
        BigTextCase{"SizeTwoCentred", "bi 2C 320/100\nHello",
                    Big(2, kCenterText, 320, 100, "Hello")},
        BigTextCase{"SizeFiveLeft", "bi 5L 10/100\nBig", Big(5, kLeftText, 10, 100, "Big")},
        BigTextCase{"SizeTwoRight", "bi 2R 630/100\nRight", Big(2, kRightText, 630, 100, "Right")},
        BigTextCase{"OtherDigitKeepsTheSmallFont", "bi xC 320/100\nSmall",
                    Big(0, kCenterText, 320, 100, "Small")},
        BigTextCase{"OtherLetterKeepsLeftTop", "bi 5x 10/100\nTop", Big(5, -1, 10, 100, "Top")},
        BigTextCase{"LowerCaseLetterIsOther", "bi 2c 320/100\nTop", Big(2, -1, 320, 100, "Top")},
        BigTextCase{"LineEndsBeforeTheLetter", "bi 2\nShort", Big(2, -1, 0, 0, "Short")},
        BigTextCase{"NothingAfterTheCode", "bi\nPlain", Big(0, -1, 0, 0, "Plain")},
        BigTextCase{"BlanksOfTheTextAreKept", "bi 2L 10/100\n  A  ",
                    Big(2, kLeftText, 10, 100, "  A  ")},
        // The next line is the text even when it looks like a command.
        BigTextCase{"NextLineIsAlwaysText", "bi 2L 10/100\nrectangle 1/1/50/50",
                    Big(2, kLeftText, 10, 100, "rectangle 1/1/50/50")},
        BigTextCase{"EmptyTextLine", "bi 2L 10/100\n\nrectangle 1/1/50/50",
                    [](Surface& s) { s.Rectangle(1, 1, 50, 50); }},
        BigTextCase{"AtTheEndOfTheFile", "bi 2C 320/100", [](Surface&) {}},
        BigTextCase{"TextBlockAfterwardsIsSmallAndLeftTop", "bi 5C 320/100\nBig\ntext 0/0\nA\n~",
                    [](Surface& s) {
                      // After big text, a text block draws in the 8x8 font at size 1, left/top,
                      // though "bi" had set size 5 and centring.
                      Big(5, kCenterText, 320, 100, "Big")(s);
                      s.SetTextStyle(kDefaultFont, kHorizDir, 1);
                      s.SetTextJustify(kLeftText, kTopText);
                      s.OutTextXY(0, 0, "A");
                    }}),
    NameField());

// With no "bi" line, the size 2 the caller set beforehand is still in force afterwards.
TEST_F(PageTest, TextSettingsOfTheCallerStayWithoutBigText) {
  Screen().SetTextStyle(kDefaultFont, kHorizDir, 2);
  Paint("text 0/0\nA\n");
  EXPECT_EQ(Screen().TextSize(), 2);
  Surface expected = FreshSurface();
  expected.SetTextStyle(kDefaultFont, kHorizDir, 2);
  expected.OutTextXY(0, 0, "A");
  EXPECT_TRUE(SameScreen(Screen(), expected));
}

TEST_F(PageTest, BigTextIsTallerThanTheSmallFont) {
  Paint("bi 5L 10/100\nH");
  // Scans the left 100 columns for rows lit by the "H". top starts past the last row, so any lit
  // pixel replaces it.
  int top = kScreenHeight, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (Pixel(x, y) == 0) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(bottom, 0);
  // At least 20 rows tall, more than twice the 8-pixel height of the small font.
  EXPECT_GE(bottom - top + 1, 20);
  // Centred vertically on y = 100.
  EXPECT_LT(top, 100);
  EXPECT_GT(bottom, 100);
}

}  // namespace
}  // namespace folio::testing
