#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"

namespace folio::testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PageTest, TheWordsOfTextBlocksAndBigTextAreKeptInTheOrderDrawn) {
  Paint(
      "bi 5C 320/20\nA Title  \n"
      "text 8/40\nFirst line\n   \nsecond\xe1 line  \n~\n"
      "rectangle 10/20/30/40\n"
      "bi 2L 10/180\nfooter\n");
  EXPECT_EQ(Screen().Words().drawn, (Lines{"A Title", "First line", "second\xe1 line", "footer"}));
}

TEST_F(PageTest, ClearingTheScreenForgetsItsWords) {
  Paint("text 0/0\nword\n~\n");
  ASSERT_EQ(Screen().Words().drawn.size(), 1u);
  Screen().ClearDevice();
  EXPECT_TRUE(Screen().Words().drawn.empty());
  Paint("text 0/0\nagain\n~\n");
  Screen().Reset();
  EXPECT_TRUE(Screen().Words().drawn.empty());
}

// Lines of a text block past the bottom of the screen keep no words and
// cost no drawing, but the y of a row wraps as a 16-bit number, so rows far
// enough down come back onto the screen from the top: those show, and keep
// their words. The same picture and words come from one small block for
// each of those rows, placed where the wrap puts it.
TEST_F(PageTest, OnlyTheRowsOfATextBlockThatLandOnTheScreenKeepTheirWords) {
  constexpr int kRows = 16000;  // the rows' y wraps twice
  constexpr int kTop = 150;
  std::string block = "text 100/" + std::to_string(kTop) + "\n";
  std::string placed;
  Lines shown;
  for (int row = 0; row < kRows; ++row) {
    const std::string words = "row " + std::to_string(row);
    block += words + "\n";
    const auto y = static_cast<int16_t>(kTop + 9 * row);
    if (y <= -8 || y >= kScreenHeight) continue;
    placed += "text 100/" + std::to_string(y) + "\n" + words + "\n~\n";
    shown.push_back(words);
  }
  ASSERT_GT(shown.size(), 2u * 23u);
  Paint(block + "~\n");
  const Surface long_block = Screen();
  EXPECT_EQ(Screen().Words().drawn, shown);

  Screen().ClearDevice();
  Paint(placed, "1");
  EXPECT_TRUE(SameScreen(long_block, Screen()));
  EXPECT_EQ(Screen().Words().drawn, shown);
}

// Big text far off the screen keeps no words either; near it, its strokes
// may reach the screen, and its words are kept.
TEST_F(PageTest, BigTextFarOffTheScreenKeepsNoWords) {
  Paint(
      "bi 5L 10/2000\nbelow\n"
      "bi 2C 320/-900\nabove\n"
      "bi 2C 320/205\njust below\n"
      "bi 5R 2000/100\nright\n"
      "bi 2L 10/100\nshown\n");
  EXPECT_EQ(Screen().Words().drawn, (Lines{"just below", "shown"}));
}

// However many lines a page draws onto one screen, a bounded number keep
// their words; what the viewer draws over the page afterwards still keeps
// its own.
TEST_F(PageTest, ThePageKeepsTheWordsOfABoundedNumberOfLines) {
  std::string page;
  for (std::size_t n = 0; n < ScreenWords::kMostPageLines + 500; ++n)
    page += "text 0/0\nline " + std::to_string(n) + "\n~\n";
  Paint(page);
  const Lines& drawn = Screen().Words().drawn;
  ASSERT_EQ(drawn.size(), ScreenWords::kMostPageLines);
  EXPECT_EQ(drawn.front(), "line 0");
  EXPECT_EQ(drawn.back(), "line " + std::to_string(ScreenWords::kMostPageLines - 1));
  Screen().Words().AddDrawn("S E A R C H");
  EXPECT_EQ(drawn.back(), "S E A R C H");
}

}  // namespace
}  // namespace folio::testing
