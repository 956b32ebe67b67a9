/*
 * Checks what PaintPage keeps in PageMemory from one page to the next: the chosen fill pattern and
 * the box KB remembers. It also checks the line and fill state a page leaves on the screen. One
 * memory_ serves every Paint in a test, so an earlier page changes how a later one draws, while
 * ClearDevice wipes only the pixels.
 */
#include <string>

#include "page_fixture.h"

namespace folio::testing {
namespace {

constexpr int kAllPixels = kScreenWidth * kScreenHeight;

class PageMemoryTest : public PageTest {
 protected:
  // Lights every pixel, so whatever a page clears shows up dark.
  void LightWholeScreen() {
    Screen().SetFillStyle(kSolidFill, 1);
    Screen().Bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  }
};

TEST_F(PageMemoryTest, FloodFillUsesThePatternOfAnEarlierPage) {
  const std::string boxed_fill = "rectangle 10/10/50/50\nflood 20/20\n";
  Paint(boxed_fill, "0");
  EXPECT_EQ(Pixel(20, 20), 0) << "no pattern chosen yet in this run";

  // Page 1 only chooses a pattern; the screen is then cleared so that page 2 draws the same
  // rectangle afresh.
  Paint("ch           1", "1");
  Screen().ClearDevice();
  Paint(boxed_fill, "2");
  EXPECT_EQ(Pixel(20, 20), 1);
  EXPECT_EQ(Pixel(49, 49), 1);
  EXPECT_EQ(Pixel(60, 20), 0);
}

struct PatternCase {
  const char* name;
  std::string line;
  uint8_t pattern;
};

class FillPatternTest : public PageTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(FillPatternTest, KeepsTheLowEightBitsAndElevenForZero) {
  Paint(GetParam().line);
  EXPECT_EQ(memory_.fill_pattern, GetParam().pattern);
  // The page leaves the pattern as the fill style, in the fill colour.
  EXPECT_EQ(Screen().FillPattern(), GetParam().pattern);
  EXPECT_EQ(Screen().FillColour(), 1);
}

// Missing and zero fields give kCloseDotFill; other values keep their low eight bits, so 256, 257
// and $10B lose their high byte.
const PatternCase kPatternCases[] = {
    {"NoNumber", "ch", kCloseDotFill},
    {"NoNumberLongLine", "change pattern", kCloseDotFill},
    {"Zero", "ch           0", kCloseDotFill},
    {"Three", "ch           3", 3},
    {"TwoHundredFiftySix", "ch           256", kEmptyFill},
    {"TwoHundredFiftySeven", "ch           257", kSolidFill},
    {"HexWithHighBits", "ch           $10B", kCloseDotFill},
};

INSTANTIATE_TEST_SUITE_P(Lines, FillPatternTest, ::testing::ValuesIn(kPatternCases), NameField());

TEST_F(PageMemoryTest, RefusedPatternIsRememberedButLeavesTheFillStyle) {
  Paint("ch           -1");
  // -1 keeps its low eight bits, 255.
  EXPECT_EQ(memory_.fill_pattern, 255);
  // The surface refused 255 on every try, so the page's starting style stays.
  EXPECT_EQ(Screen().FillPattern(), kSolidFill);
  EXPECT_EQ(Screen().FillColour(), 0);
}

TEST_F(PageMemoryTest, EveryPageStartsAndEndsWithThinLines) {
  Screen().SetLineStyle(kSolidLine, 0, kThickWidth);
  // The thick style set beforehand doesn't reach the page, so the edge is one pixel wide; the
  // trailing style3 is undone when the page ends.
  Paint("rectangle 100/50/200/150\nstyle3\n");
  EXPECT_EQ(Pixel(100, 100), 1);
  EXPECT_EQ(Pixel(99, 100), 0);
  EXPECT_EQ(Screen().LineThickness(), kNormWidth);
  EXPECT_EQ(Screen().FillPattern(), kEmptyFill);
  EXPECT_EQ(Screen().FillColour(), 1);
}

TEST_F(PageMemoryTest, ClearBoxBeforeAnyRememberedBoxClearsOnlyTheCorner) {
  LightWholeScreen();
  Paint("KY");
  // With no box remembered, KY clears the box 0/0/0/0, just the corner pixel.
  EXPECT_EQ(Pixel(0, 0), 0);
  EXPECT_EQ(LitCount(), kAllPixels - 1);
}

TEST_F(PageMemoryTest, ClearBoxUsesTheBoxRememberedOnAnEarlierPage) {
  Paint("KB 10/20/30/40", "1");
  LightWholeScreen();
  Paint("KY", "2");
  EXPECT_EQ(memory_.remembered_box, (std::array<int16_t, 4>{10, 20, 30, 40}));
  EXPECT_EQ(Pixel(10, 20), 0);
  EXPECT_EQ(Pixel(30, 40), 0);
  EXPECT_EQ(Pixel(9, 20), 1);
  EXPECT_EQ(Pixel(31, 40), 1);
  // The box spans 10 to 30 by 20 to 40 inclusive, 21 by 21 pixels.
  EXPECT_EQ(LitCount(), kAllPixels - 21 * 21);
}

}  // namespace
}  // namespace folio::testing
