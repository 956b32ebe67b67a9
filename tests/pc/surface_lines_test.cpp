/*
 * Tests Surface line drawing and rectangle outlines. Parameterised cases from mid-screen check
 * that a thin line lights exactly one pixel per step of its major axis, includes both ends and
 * stays within half a pixel of the true line, and that a thick line is that same core widened by
 * one pixel on each side across the major axis. Other tests pin down a small picture, the drawing
 * colour, LineTo staying thin while moving the current position, a user dash pattern, clipping of
 * lines begun far off the screen, and rectangle outlines as rings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "pc/surface.h"
#include "surface_test_helpers.h"

namespace folio {
namespace {

using surface_test::LitPixels;
using surface_test::NameNumber;
using surface_test::Picture;
using surface_test::PixelSet;
using surface_test::Shifted;
using surface_test::Union;

// The line's end relative to its start.
struct LineCase {
  int dx;
  int dy;
};

// Every octant, the axes and the diagonals, from a point in mid-screen.
constexpr LineCase kLineCases[] = {
    {40, 7},   {7, 40},    {-7, 40}, {-40, 7}, {-40, -7}, {-7, -40}, {7, -40},
    {40, -7},  {30, 0},    {0, 30},  {-30, 0}, {0, -30},  {25, 25},  {-25, 25},
    {25, -25}, {-25, -25}, {0, 0},   {1, 1},   {3, 90},   {300, 1},
};

class LineOctants : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineOctants, ThinLineHasOnePixelPerStepNearTheTrueLine) {
  const auto [dx, dy] = GetParam();
  const int x1 = 320, y1 = 100, x2 = x1 + dx, y2 = y1 + dy;
  Surface surface;
  surface.Line(x1, y1, x2, y2);
  const PixelSet lit = LitPixels(surface);
  // Diagonals count as shallow, so their ideal is worked out per column.
  const bool steep = std::abs(dy) > std::abs(dx);
  // For {40, 7}, 41 pixels; for the {0, 0} dot, one.
  EXPECT_EQ(lit.size(), static_cast<size_t>(std::max(std::abs(dx), std::abs(dy)) + 1));
  EXPECT_TRUE(lit.count({x1, y1}));
  EXPECT_TRUE(lit.count({x2, y2}));
  for (auto [x, y] : lit) {
    // One pixel per step of the major axis, within half a pixel of the line.
    if (steep) {
      const double ideal = x1 + static_cast<double>(dx) * (y - y1) / dy;
      EXPECT_LE(std::abs(x - ideal), 0.5) << x << "," << y;
    } else if (dx != 0) {
      const double ideal = y1 + static_cast<double>(dy) * (x - x1) / dx;
      EXPECT_LE(std::abs(y - ideal), 0.5) << x << "," << y;
    }
  }
}

TEST_P(LineOctants, ThickLineWidensAcrossItsMajorAxis) {
  const auto [dx, dy] = GetParam();
  Surface thin;
  thin.Line(320, 100, 320 + dx, 100 + dy);
  const PixelSet core = LitPixels(thin);
  Surface thick;
  thick.SetLineStyle(kSolidLine, 0, kThickWidth);
  thick.Line(320, 100, 320 + dx, 100 + dy);
  const bool steep = std::abs(dy) > std::abs(dx);
  const PixelSet expected = steep ? Union(Union(core, Shifted(core, -1, 0)), Shifted(core, 1, 0))
                                  : Union(Union(core, Shifted(core, 0, -1)), Shifted(core, 0, 1));
  EXPECT_EQ(LitPixels(thick), expected);
}

// {40, -7} gives Right40Up7.
std::string LineName(const ::testing::TestParamInfo<LineCase>& info) {
  // Signs become words so each case gets a distinct test name made only of letters and digits.
  const auto [dx, dy] = info.param;
  std::string name;
  if (dx != 0) {
    name += dx > 0 ? "Right" : "Left";
    name += std::to_string(std::abs(dx));
  }
  if (dy != 0) {
    name += dy > 0 ? "Down" : "Up";
    name += std::to_string(std::abs(dy));
  }
  return name.empty() ? "Dot" : name;
}

INSTANTIATE_TEST_SUITE_P(Surface, LineOctants, ::testing::ValuesIn(kLineCases), LineName);

TEST(SurfaceLine, ShallowLineSteps) {
  Surface surface;
  // At x 1 and 3 the true line lies exactly half a pixel between two rows, and the picture takes
  // the upper row both times.
  surface.Line(0, 0, 4, 2);
  EXPECT_EQ(Picture(surface, 0, 0, 4, 2),
            "##...\n"
            "..##.\n"
            "....#\n");
}

TEST(SurfaceLine, DrawsInTheDrawingColour) {
  Surface surface;
  // A solid bar in colour 1 so that a line in colour 0 shows as dark pixels.
  surface.SetFillStyle(kSolidFill, 1);
  surface.Bar(0, 0, 20, 20);
  surface.SetColor(0);
  surface.Line(0, 10, 20, 10);
  EXPECT_EQ(surface.GetPixel(10, 10), 0);
  EXPECT_EQ(surface.GetPixel(10, 9), 1);
}

TEST(SurfaceLine, LineToIsThinAndMovesThePosition) {
  Surface surface;
  // Thick width is set, yet LineTo must still draw one pixel wide.
  surface.SetLineStyle(kSolidLine, 0, kThickWidth);
  surface.MoveTo(10, 10);
  surface.LineTo(50, 10);
  EXPECT_EQ(surface.GetX(), 50);
  EXPECT_EQ(surface.GetY(), 10);
  surface.LineTo(50, 40);
  // 41 pixels along the top plus 31 down the side, sharing the corner (50, 10).
  EXPECT_EQ(LitPixels(surface).size(), 41u + 30u);
  EXPECT_EQ(surface.GetPixel(30, 9), 0);
  EXPECT_EQ(surface.GetPixel(30, 11), 0);
}

TEST(SurfaceLine, UserPatternDashesFromTheLineStart) {
  Surface surface;
  // Read from its top bit, the pattern gives four lit then four dark pixels, repeated from the
  // line's first pixel.
  surface.SetLineStyle(4, 0xF0F0, kNormWidth);
  surface.Line(0, 0, 19, 0);
  EXPECT_EQ(Picture(surface, 0, 0, 19, 0), "####....####....####\n");
}

TEST(SurfaceLine, ClipsAtTheScreenEdges) {
  Surface surface;
  // The line runs along x equal to y, so only (0, 0) to (199, 199) lie on the 200-row screen.
  surface.Line(-32768, -32768, 32767, 32767);
  const PixelSet lit = LitPixels(surface);
  ASSERT_EQ(lit.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(lit.count({i, i})) << i;
}

// Begun far off the screen, a line still lies within half a pixel of the
// true line on every column it crosses, steep or shallow.
TEST(SurfaceLine, AClippedLineKeepsToTheTrueLine) {
  struct ClippedCase {
    int x1, y1, x2, y2;
  };
  // The first two cases are shallow and the third steep, each crossing the screen from far outside
  // it.
  const ClippedCase cases[] = {
      {-5000, 3, 6000, 197}, {6000, 190, -7000, 5}, {-300, -9000, 500, 9000}};
  for (const auto& [x1, y1, x2, y2] : cases) {
    SCOPED_TRACE(std::to_string(x1) + "," + std::to_string(y1));
    Surface surface;
    surface.Line(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                 static_cast<int16_t>(y2));
    const PixelSet lit = LitPixels(surface);
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    EXPECT_FALSE(lit.empty());
    for (auto [x, y] : lit) {
      const double ideal = steep ? x1 + static_cast<double>(x2 - x1) * (y - y1) / (y2 - y1)
                                 : y1 + static_cast<double>(y2 - y1) * (x - x1) / (x2 - x1);
      EXPECT_LE(std::abs((steep ? x : y) - ideal), 0.5) << x << "," << y;
    }
    // A shallow line that spans past both sides lights one pixel in each of the 640 columns.
    if (!steep) {
      EXPECT_EQ(lit.size(), static_cast<size_t>(kScreenWidth));
    }
  }
}

struct RectangleCase {
  int thickness;
  int x1, y1, x2, y2;
};

class Rectangles : public ::testing::TestWithParam<RectangleCase> {};

// The outline is the ring between the rectangle grown and shrunk by half the
// line width, whichever corners come first.
TEST_P(Rectangles, OutlineIsASquareCorneredRing) {
  const RectangleCase c = GetParam();
  Surface surface;
  surface.SetLineStyle(kSolidLine, 0, c.thickness);
  surface.Rectangle(c.x1, c.y1, c.x2, c.y2);
  // A thick line is three pixels across, so the ring grows and shrinks by one.
  const int half = c.thickness == kThickWidth ? 1 : 0;
  const int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
  const int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
  PixelSet expected;
  for (int y = top - half; y <= bottom + half; ++y) {
    for (int x = left - half; x <= right + half; ++x) {
      // Strict bounds leave the outline's own width lit.
      const bool inside =
          x > left + half && x < right - half && y > top + half && y < bottom - half;
      if (!inside) expected.emplace(x, y);
    }
  }
  EXPECT_EQ(LitPixels(surface), expected);
}

// A thin outline from (10, 10) to (20, 15) gives Thin_10_10_20_15.
std::string RectangleName(const ::testing::TestParamInfo<RectangleCase>& info) {
  const RectangleCase& c = info.param;
  std::string name = c.thickness == kThickWidth ? "Thick" : "Thin";
  for (const int n : {c.x1, c.y1, c.x2, c.y2}) {
    name += '_';
    name += NameNumber(n);
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Surface, Rectangles,
                         ::testing::Values(RectangleCase{kNormWidth, 10, 10, 20, 15},
                                           RectangleCase{kNormWidth, 20, 15, 10, 10},
                                           RectangleCase{kThickWidth, 10, 10, 20, 15},
                                           RectangleCase{kThickWidth, 20, 10, 10, 15},
                                           RectangleCase{kNormWidth, 5, 5, 5, 5}),
                         RectangleName);

TEST(SurfaceRectangle, MenuFrameLiesOnTheBottomRows) {
  Surface surface;
  // The frame covers rows 187..199: two full rows of 640 and side columns of 11 pixels between
  // them.
  surface.Rectangle(0, 187, 639, 199);
  EXPECT_EQ(surface.GetPixel(0, 199), 1);
  EXPECT_EQ(surface.GetPixel(639, 199), 1);
  EXPECT_EQ(surface.GetPixel(639, 187), 1);
  EXPECT_EQ(surface.GetPixel(320, 193), 0);
  EXPECT_EQ(LitPixels(surface).size(), 2u * 640 + 2u * 11);
}

}  // namespace
}  // namespace folio
