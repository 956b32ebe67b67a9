#include <gtest/gtest.h>

#include "platform/surface.h"
#include "surface_test_helpers.h"

namespace folio {
namespace {

using surface_test::LitPixels;
using surface_test::Picture;

// The patterns as rows of pixels, leftmost pixel in the high bit.
constexpr uint8_t kPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
};

int Expected(int pattern, int x, int y) { return (kPatterns[pattern][y % 8] >> (7 - x % 8)) & 1; }

class FillPatterns : public ::testing::TestWithParam<int> {};

// Patterns are anchored to the screen, not to the bar: a bar starting at an
// odd corner takes the same phase as one covering the screen.
TEST_P(FillPatterns, BarPaintsThePatternInScreenPhase) {
  const int pattern = GetParam();
  Surface surface;
  surface.SetFillStyle(pattern, 1);
  surface.Bar(13, 5, 40, 30);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 50; ++x) {
      const bool inside = x >= 13 && x <= 40 && y >= 5 && y <= 30;
      ASSERT_EQ(surface.GetPixel(x, y), inside ? Expected(pattern, x, y) : 0)
          << "pattern " << pattern << " at " << x << "," << y;
    }
  }
}

// Zero bits paint colour 0 over what was there.
TEST_P(FillPatterns, ZeroBitsClearLitPixels) {
  const int pattern = GetParam();
  Surface surface;
  surface.Bar(0, 0, 639, 199);
  surface.SetFillStyle(pattern, 1);
  surface.Bar(600, 190, 639, 199);
  for (auto [x, y] : {std::pair{600, 190}, {607, 193}, {611, 195}, {639, 199}, {622, 196}}) {
    EXPECT_EQ(surface.GetPixel(x, y), Expected(pattern, x, y)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Surface, FillPatterns, ::testing::Range(0, 12));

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
  screen.SetFillStyle(kCloseDotFill, 1);
  screen.FloodFill(15, 15, 1);
  for (int y = 11; y <= 49; ++y) {
    for (int x = 11; x <= 99; ++x) {
      if (x >= 40 && x <= 60 && y >= 20 && y <= 30) continue;
      ASSERT_EQ(screen.GetPixel(x, y), Expected(kCloseDotFill, x, y)) << x << "," << y;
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
  surface.SetFillStyle(2, 1);     // rows of lines with gaps
  surface.FloodFill(5, 150, 1);
  EXPECT_EQ(surface.GetPixel(5, 196), Expected(2, 5, 196));
  EXPECT_EQ(surface.GetPixel(210, 0), Expected(2, 210, 0));
  EXPECT_EQ(surface.GetPixel(639, 1), 1);
  EXPECT_EQ(surface.GetPixel(639, 2), 0);
  EXPECT_EQ(surface.GetPixel(5, 50), 0);  // beyond the wall
  EXPECT_EQ(surface.GetPixel(5, 51), 0);
  EXPECT_EQ(surface.GetPixel(5, 52), 0);
  EXPECT_EQ(surface.GetPixel(6, 101), Expected(2, 6, 101));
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
