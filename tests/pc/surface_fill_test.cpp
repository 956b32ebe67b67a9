#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/surface.h"
#include "support/test_data.h"
#include "surface_test_helpers.h"

namespace folio {
namespace {

using surface_test::LitPixels;
using surface_test::Picture;

constexpr int kPatternCount = 12;

// The 8x8 cells of the fill patterns as tests/data/fill_patterns.txt keeps
// them: a "pattern N" line, then 8 rows of '#' (lit) and '.' (dark).
class FillCells {
 public:
  FillCells() {
    const std::vector<std::string> lines =
        testing::ReadLines(testing::TestDataPath("fill_patterns.txt"));
    for (std::size_t at = 0; at < lines.size(); ++at) {
      if (!lines[at].starts_with("pattern ")) continue;
      const int pattern = std::stoi(lines[at].substr(8));
      if (pattern < 0 || pattern >= kPatternCount || at + 8 >= lines.size()) {
        throw std::runtime_error("bad fill pattern block: " + lines[at]);
      }
      for (int row = 0; row < 8; ++row) cells_[pattern] += lines[at + 1 + row] + "\n";
    }
    for (const std::string& cell : cells_) {
      if (cell.size() != 8 * 9) throw std::runtime_error("fill_patterns.txt lacks a pattern");
    }
  }

  // The cell as Picture() draws it.
  const std::string& Picture(int pattern) const { return cells_[pattern]; }
  // What the pattern paints at screen pixel (x, y).
  int Lit(int pattern, int x, int y) const {
    return cells_[pattern][static_cast<std::size_t>(y % 8 * 9 + x % 8)] == '#' ? 1 : 0;
  }

 private:
  std::array<std::string, kPatternCount> cells_;
};

class FillPatterns : public ::testing::TestWithParam<int> {};

// A bar over the whole screen repeats the kept cell from the top left corner
// on.
TEST_P(FillPatterns, WholeScreenBarRepeatsTheKeptCell) {
  const int pattern = GetParam();
  const FillCells cells;
  Surface surface;
  surface.SetFillStyle(pattern, 1);
  surface.Bar(0, 0, 639, 199);
  EXPECT_EQ(surface_test::Picture(surface, 0, 0, 7, 7), cells.Picture(pattern));
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_EQ(surface.GetPixel(x, y), cells.Lit(pattern, x, y))
          << "pattern " << pattern << " at " << x << "," << y;
    }
  }
}

// Patterns are anchored to the screen, not to the bar: a bar starting at any
// corner takes the same phase as one covering the screen.
TEST_P(FillPatterns, BarPaintsThePatternInScreenPhaseWhereverItStarts) {
  const int pattern = GetParam();
  const FillCells cells;
  const struct {
    int left, top, right, bottom;
  } bars[] = {{13, 5, 40, 30}, {1, 1, 9, 9}, {7, 3, 8, 4}, {3, 6, 3, 6}, {250, 101, 277, 130}};
  for (const auto& bar : bars) {
    Surface surface;
    surface.SetFillStyle(pattern, 1);
    surface.Bar(bar.left, bar.top, bar.right, bar.bottom);
    for (int y = std::max(0, bar.top - 8); y <= bar.bottom + 8; ++y) {
      for (int x = std::max(0, bar.left - 8); x <= bar.right + 8; ++x) {
        const bool inside = x >= bar.left && x <= bar.right && y >= bar.top && y <= bar.bottom;
        ASSERT_EQ(surface.GetPixel(x, y), inside ? cells.Lit(pattern, x, y) : 0)
            << "pattern " << pattern << " bar from " << bar.left << "," << bar.top << " at " << x
            << "," << y;
      }
    }
  }
}

// Zero bits paint colour 0 over what was there.
TEST_P(FillPatterns, ZeroBitsClearLitPixels) {
  const int pattern = GetParam();
  const FillCells cells;
  Surface surface;
  surface.Bar(0, 0, 639, 199);
  surface.SetFillStyle(pattern, 1);
  surface.Bar(600, 190, 639, 199);
  for (int y = 190; y <= 199; ++y) {
    for (int x = 600; x <= 639; ++x) {
      ASSERT_EQ(surface.GetPixel(x, y), cells.Lit(pattern, x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(surface.GetPixel(599, 199), 1);
  EXPECT_EQ(surface.GetPixel(639, 189), 1);
}

INSTANTIATE_TEST_SUITE_P(Surface, FillPatterns, ::testing::Range(0, kPatternCount));

// No two patterns paint alike; the empty one lights nothing and the solid
// one everything.
TEST(FillPatternSet, PatternsDifferAndEmptyAndSolidAreWhatTheySay) {
  std::set<std::string> seen;
  for (int pattern = 0; pattern < kPatternCount; ++pattern) {
    Surface surface;
    surface.SetFillStyle(pattern, 1);
    surface.Bar(0, 0, 639, 199);
    EXPECT_TRUE(seen.insert(Picture(surface, 0, 0, 639, 199)).second)
        << "pattern " << pattern << " repeats an earlier one";
    const std::size_t lit = LitPixels(surface).size();
    if (pattern == kEmptyFill) {
      EXPECT_EQ(lit, 0u);
    } else if (pattern == kSolidFill) {
      EXPECT_EQ(lit, 640u * 200u);
    } else {
      EXPECT_GT(lit, 0u) << "pattern " << pattern;
      EXPECT_LT(lit, 640u * 200u) << "pattern " << pattern;
    }
  }
}

TEST(SurfaceBar, ColourZeroClearsAndCornersMayBeSwapped) {
  Surface a, b;
  for (Surface* s : {&a, &b}) {
    s->Bar(0, 0, 60, 60);
    s->SetFillStyle(kSolidFill, 0);
  }
  a.Bar(10, 20, 30, 40);
  b.Bar(30, 40, 10, 20);
  EXPECT_EQ(LitPixels(a), LitPixels(b));
  EXPECT_EQ(a.GetPixel(10, 20), 0);
  EXPECT_EQ(a.GetPixel(30, 40), 0);
  EXPECT_EQ(a.GetPixel(31, 40), 1);
  EXPECT_EQ(a.GetPixel(9, 20), 1);
}

TEST(SurfaceBar, SinglePixelAndWholeScreenClip) {
  Surface surface;
  surface.Bar(0, 0, 0, 0);
  EXPECT_EQ(LitPixels(surface).size(), 1u);
  surface.Bar(-32768, -32768, 32767, 32767);
  EXPECT_EQ(LitPixels(surface).size(), 640u * 200u);
  Surface off;
  off.Bar(640, 0, 32767, 199);
  off.Bar(-32768, 200, 639, 32767);
  EXPECT_TRUE(LitPixels(off).empty());
}

// A frame with an obstacle inside it; flood fills find the region from the
// seed without crossing pixels of the border colour.
class FloodFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.Rectangle(10, 10, 100, 50);
    screen.Rectangle(40, 20, 60, 30);
  }
  Surface screen;
};

TEST_F(FloodFillTest, FillsAroundAnObstacleAndStopsAtTheFrame) {
  screen.FloodFill(15, 15, 1);
  EXPECT_EQ(screen.GetPixel(11, 11), 1);
  EXPECT_EQ(screen.GetPixel(99, 49), 1);
  EXPECT_EQ(screen.GetPixel(70, 25), 1);
  EXPECT_EQ(screen.GetPixel(50, 25), 0);  // inside the obstacle
  EXPECT_EQ(screen.GetPixel(9, 9), 0);
  EXPECT_EQ(screen.GetPixel(101, 30), 0);
  EXPECT_EQ(LitPixels(screen).size(), 91u * 41u - 19u * 9u);
}

TEST_F(FloodFillTest, SeedOnTheBorderOrOffTheScreenPaintsNothing) {
  const auto before = LitPixels(screen);
  screen.FloodFill(10, 30, 1);
  screen.FloodFill(-1, 30, 1);
  screen.FloodFill(640, 30, 1);
  screen.FloodFill(30, 200, 1);
  screen.FloodFill(-32768, 32767, 1);
  EXPECT_EQ(LitPixels(screen), before);
}

// With a pattern of mostly zero bits in the border colour, painting while
// searching would wall the region off; the whole region must take the
// pattern, past the obstacle.
TEST_F(FloodFillTest, PatternInTheBorderColourDoesNotCutTheRegionShort) {
  const FillCells cells;
  screen.SetFillStyle(kCloseDotFill, 1);
  screen.FloodFill(15, 15, 1);
  for (int y = 11; y <= 49; ++y) {
    for (int x = 11; x <= 99; ++x) {
      if (x >= 40 && x <= 60 && y >= 20 && y <= 30) continue;
      ASSERT_EQ(screen.GetPixel(x, y), cells.Lit(kCloseDotFill, x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(screen.GetPixel(50, 25), 0);
}

TEST(SurfaceFloodFill, ReachesTheLastRowAndColumn) {
  Surface surface;
  surface.Line(600, 0, 600, 199);
  surface.FloodFill(620, 100, 1);
  EXPECT_EQ(surface.GetPixel(639, 199), 1);
  EXPECT_EQ(surface.GetPixel(639, 0), 1);
  EXPECT_EQ(surface.GetPixel(601, 199), 1);
  EXPECT_EQ(surface.GetPixel(599, 100), 0);
  EXPECT_EQ(LitPixels(surface).size(), 40u * 200u);
}

// A narrow winding corridor that a pattern line crosses many times.
TEST(SurfaceFloodFill, FollowsAWindingCorridor) {
  Surface surface;
  for (int x = 20; x <= 200; x += 20) {
    const bool from_top = (x / 20) % 2 == 1;
    surface.Line(static_cast<int16_t>(x), from_top ? 0 : 20, static_cast<int16_t>(x),
                 from_top ? 179 : 199);
  }
  surface.Line(0, 100, 19, 100);  // a wall in the first corridor
  const FillCells cells;
  surface.SetFillStyle(2, 1);  // rows of lines with gaps
  surface.FloodFill(5, 150, 1);
  EXPECT_EQ(surface.GetPixel(5, 196), cells.Lit(2, 5, 196));
  EXPECT_EQ(surface.GetPixel(210, 0), cells.Lit(2, 210, 0));
  EXPECT_EQ(surface.GetPixel(639, 1), 1);
  EXPECT_EQ(surface.GetPixel(639, 2), 0);
  EXPECT_EQ(surface.GetPixel(5, 50), 0);  // beyond the wall
  EXPECT_EQ(surface.GetPixel(5, 51), 0);
  EXPECT_EQ(surface.GetPixel(5, 52), 0);
  EXPECT_EQ(surface.GetPixel(6, 101), cells.Lit(2, 6, 101));
}

TEST(SurfaceFloodFill, EmptyPatternChangesNothingOnADarkRegion) {
  Surface surface;
  surface.Rectangle(0, 0, 30, 30);
  const auto before = LitPixels(surface);
  surface.SetFillStyle(kEmptyFill, 1);
  surface.FloodFill(5, 5, 1);
  EXPECT_EQ(LitPixels(surface), before);
}

// The region passes under the wall's end; the interleave pattern covers
// both sides of it.
TEST(SurfaceFloodFill, SmallRegionPicture) {
  Surface surface;
  surface.Rectangle(0, 0, 6, 4);
  surface.Line(3, 0, 3, 2);
  surface.SetFillStyle(9, 1);
  surface.FloodFill(1, 1, 1);
  EXPECT_EQ(Picture(surface, 0, 0, 6, 4),
            "#######\n"
            "#.##..#\n"
            "##.####\n"
            "#.##..#\n"
            "#######\n");
}

}  // namespace
}  // namespace folio
