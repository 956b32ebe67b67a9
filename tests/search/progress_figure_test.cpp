// The progress figure: its value for each page, and what the scan leaves
// on the dialog when it stops at a page.

#include "search/progress_figure.h"

#include <gtest/gtest.h>

#include <string>

#include "search/phrase_search.h"
#include "search/search_fixture.h"

namespace folio::testing {
namespace {

struct FigureCase {
  int16_t page;
  std::string text;
};

const FigureCase kFigureCases[] = {
    {0, "0 %"},   {1, "1 %"},   {7, "9 %"},   {8, "10 %"},
    {10, "13 %"}, {11, "14 %"}, {76, "98 %"}, {77, "100 %"},
};

TEST(ProgressFigure, MapsPagesOntoPercentRoundingDown) {
  for (const FigureCase& c : kFigureCases) {
    EXPECT_EQ(ProgressFigureText(c.page), c.text) << "page " << c.page;
  }
}

// The figure's place on a blank screen with `text` at (285, 136), size 2.
Surface FigureAlone(const std::string& text) {
  Surface screen;
  screen.Reset();
  screen.ClearDevice();
  screen.SetTextStyle(kDefaultFont, kHorizDir, 2);
  screen.OutTextXY(285, 136, text);
  return screen;
}

::testing::AssertionResult ShowsFigure(const Surface& screen, const std::string& text) {
  const Surface expected = FigureAlone(text);
  for (int16_t y = 136; y <= 165; ++y) {
    for (int16_t x = 270; x <= 363; ++x) {
      if (screen.GetPixel(x, y) != expected.GetPixel(x, y)) {
        return ::testing::AssertionFailure() << "differs at (" << x << ", " << y << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ProgressFigure, ClearsItsPlaceAndLeavesTheTextSizeNormal) {
  Surface screen;
  screen.Reset();
  screen.Bar(0, 0, 639, 199);  // solid colour 1: everything lit
  screen.SetFillStyle(kSolidFill, 0);
  DrawProgressFigure(screen, 77);
  EXPECT_TRUE(ShowsFigure(screen, "100 %"));
  EXPECT_EQ(screen.GetPixel(269, 136), 1);  // outside its place: untouched
  EXPECT_EQ(screen.GetPixel(364, 165), 1);
  EXPECT_EQ(screen.TextSize(), 1);
}

// A scan stops with error 2 at the first missing page file, after drawing
// that page's figure: the dialog is left on the screen with it.
using ScanStop = SearchTest;

TEST_F(ScanStop, ShowsTheFigureOfThePageItReached) {
  struct Case {
    int missing_page;
    std::string figure;
  };
  const Case cases[] = {{0, "0 %"}, {1, "1 %"}, {10, "13 %"}, {76, "98 %"}, {77, "100 %"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.missing_page) + " missing");
    book_ = TestBookFiles();
    RemovePage(c.missing_page);
    Viewer& viewer = Start("zebra{Enter}");
    try {
      Search(viewer);
      ADD_FAILURE() << "the scan went past a missing page";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.Status(), 2);
    }
    EXPECT_TRUE(ShowsFigure(Screen(), c.figure));
    EXPECT_EQ(Screen().TextSize(), 1);
  }
}

TEST_F(ScanStop, AScanGoingOnAfterAHitOnPage10BeginsAt14Percent) {
  AddLines(10, "zebra\n");
  RemovePage(11);
  // The hit on 10, a key, then Enter alone: the scan goes on from 11.
  Viewer& viewer = Start("zebra{Enter}x{Enter}");
  EXPECT_THROW(Search(viewer), RunTimeError);
  EXPECT_TRUE(ShowsFigure(Screen(), "14 %"));
}

}  // namespace
}  // namespace folio::testing
