#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "pc/surface.h"
#include "surface_test_helpers.h"

namespace folio {
namespace {

using surface_test::Box;
using surface_test::ClosedWithoutGaps;
using surface_test::LitBox;
using surface_test::LitPixels;
using surface_test::NameNumber;
using surface_test::PixelSet;

TEST(SurfaceCircle, VerticalRadiusFollowsThePixelAspect) {
  Surface surface;
  surface.Circle(320, 100, 100);
  // 100 * 4167 div 10000 = 41.
  EXPECT_EQ(LitBox(surface), (Box{220, 59, 420, 141}));
  EXPECT_EQ(surface.GetPixel(320, 59), 1);
  EXPECT_EQ(surface.GetPixel(220, 100), 1);
  EXPECT_EQ(surface.GetPixel(320, 100), 0);
}

struct EllipseSize {
  int rx;
  int ry;
};

class EllipseOutlines : public ::testing::TestWithParam<EllipseSize> {};

TEST_P(EllipseOutlines, FullEllipseIsClosedSymmetricAndInItsBox) {
  // Plain names, not a structured binding: a lambda below captures them.
  const int rx = GetParam().rx, ry = GetParam().ry;
  Surface surface;
  surface.Ellipse(320, 100, 0, 360, static_cast<uint16_t>(rx), static_cast<uint16_t>(ry));
  const PixelSet lit = LitPixels(surface);
  EXPECT_EQ(LitBox(surface), (Box{320 - rx, 100 - ry, 320 + rx, 100 + ry}));
  if (rx > 0 && ry > 0) {
    EXPECT_TRUE(ClosedWithoutGaps(lit));
  }
  for (auto [x, y] : lit) {
    EXPECT_TRUE(lit.count({640 - x, y}) && lit.count({x, 200 - y})) << x << "," << y;
    // Each pixel lies within a pixel of the true curve: the curve passes
    // between it and one of its four neighbours.
    if (rx > 0 && ry > 0) {
      auto side = [&](int px, int py) {
        const double u = (px - 320.0) / rx, v = (py - 100.0) / ry;
        return u * u + v * v - 1;
      };
      const double here = side(x, y);
      bool crossed = here == 0;
      for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        crossed = crossed || (side(nx, ny) <= 0) != (here <= 0);
      }
      EXPECT_TRUE(crossed) << x << "," << y;
    }
  }
}

// {100, 41} gives Rx100Ry41.
std::string EllipseName(const ::testing::TestParamInfo<EllipseSize>& info) {
  std::string name = "Rx";
  name += NameNumber(info.param.rx);
  name += "Ry";
  return name += NameNumber(info.param.ry);
}

INSTANTIATE_TEST_SUITE_P(Surface, EllipseOutlines,
                         ::testing::Values(EllipseSize{1, 1}, EllipseSize{5, 2},
                                           EllipseSize{100, 41}, EllipseSize{300, 20},
                                           EllipseSize{20, 90}, EllipseSize{250, 99},
                                           EllipseSize{0, 10}, EllipseSize{10, 0}),
                         EllipseName);

TEST(SurfaceCircle, ThickCircleIsThreePixelsAcross) {
  Surface surface;
  surface.SetLineStyle(kSolidLine, 0, kThickWidth);
  surface.Circle(320, 100, 100);
  EXPECT_EQ(LitBox(surface), (Box{219, 58, 421, 142}));
  for (int y : {58, 59, 60}) EXPECT_EQ(surface.GetPixel(320, y), 1) << y;
  EXPECT_EQ(surface.GetPixel(320, 61), 0);
  for (int x : {219, 220, 221}) EXPECT_EQ(surface.GetPixel(x, 100), 1) << x;
  EXPECT_EQ(surface.GetPixel(222, 100), 0);
}

// Which quarters of an arc are lit, seen from the centre: upper right, upper
// left, lower left, lower right (angles grow anticlockwise, y downwards).
struct ArcCase {
  int start;
  int end;
  std::array<bool, 4> quarters;
};

class EllipseArcs : public ::testing::TestWithParam<ArcCase> {};

TEST_P(EllipseArcs, LightsTheQuartersBetweenItsAngles) {
  const ArcCase c = GetParam();
  Surface surface;
  surface.Ellipse(320, 100, static_cast<int16_t>(c.start), static_cast<int16_t>(c.end), 60, 40);
  std::array<int, 4> counts{};
  for (auto [x, y] : LitPixels(surface)) {
    const int dx = x - 320, dy = y - 100;
    // Pixels near the axes belong to two quarters; count only clear ones.
    if (std::abs(dx) < 3 || std::abs(dy) < 3) continue;
    counts[dy < 0 ? (dx > 0 ? 0 : 1) : (dx < 0 ? 2 : 3)]++;
  }
  for (size_t q = 0; q < 4; ++q) EXPECT_EQ(counts[q] > 0, c.quarters[q]) << "quarter " << q;
}

// An arc from -90 to 90 degrees gives FromMinus90To90.
std::string ArcName(const ::testing::TestParamInfo<ArcCase>& info) {
  std::string name = "From";
  name += NameNumber(info.param.start);
  name += "To";
  return name += NameNumber(info.param.end);
}

INSTANTIATE_TEST_SUITE_P(Surface, EllipseArcs,
                         ::testing::Values(ArcCase{0, 90, {true, false, false, false}},
                                           ArcCase{90, 180, {false, true, false, false}},
                                           ArcCase{180, 270, {false, false, true, false}},
                                           ArcCase{0, 360, {true, true, true, true}},
                                           ArcCase{300, 60, {true, false, false, true}},
                                           ArcCase{270, 90, {true, false, false, true}},
                                           ArcCase{-90, 90, {true, false, false, true}},
                                           ArcCase{90, 450, {true, true, true, true}},
                                           ArcCase{180, 360, {false, false, true, true}},
                                           ArcCase{45, 135, {true, true, false, false}}),
                         ArcName);

TEST(SurfaceEllipse, ArcEndsOnItsEndAngles) {
  Surface surface;
  surface.Ellipse(320, 100, 30, 60, 80, 50);
  const PixelSet lit = LitPixels(surface);
  for (int degrees : {30, 45, 60}) {
    const double a = degrees * std::numbers::pi / 180;
    const int x = 320 + static_cast<int>(std::lround(80 * std::cos(a)));
    const int y = 100 - static_cast<int>(std::lround(50 * std::sin(a)));
    bool near = false;
    for (auto [px, py] : lit) near = near || (std::abs(px - x) <= 1 && std::abs(py - y) <= 1);
    EXPECT_TRUE(near) << degrees;
  }
  for (auto [x, y] : lit) {
    const double angle = std::atan2(-(y - 100.0) * 80, (x - 320.0) * 50) * 180 / std::numbers::pi;
    EXPECT_GE(angle, 29);
    EXPECT_LE(angle, 61);
  }
}

// An arc that ends on an axis lights the pixels on that axis and none past
// it, at any radius: the half-pixel slack at its ends never reaches the next
// quarter's first pixel.
TEST(SurfaceEllipse, AnArcEndingOnAnAxisStopsOnIt) {
  for (const auto& [rx, ry] : {std::pair{1, 1}, {2, 3}, {3, 1}, {60, 40}, {300, 90}, {7, 95}}) {
    for (int start : {0, 90, 180, 270}) {
      SCOPED_TRACE(::testing::Message() << rx << "x" << ry << " from " << start);
      Surface surface;
      surface.Ellipse(320, 100, static_cast<int16_t>(start), static_cast<int16_t>(start + 90),
                      static_cast<uint16_t>(rx), static_cast<uint16_t>(ry));
      const PixelSet lit = LitPixels(surface);
      // The quarter's signs: right and up for 0 to 90, and so on.
      const int sx = start == 0 || start == 270 ? 1 : -1;
      const int sy = start < 180 ? -1 : 1;
      for (auto [x, y] : lit) {
        EXPECT_GE((x - 320) * sx, 0) << x << "," << y;
        EXPECT_GE((y - 100) * sy, 0) << x << "," << y;
      }
      EXPECT_TRUE(lit.count({320 + sx * rx, 100}));
      EXPECT_TRUE(lit.count({320, 100 + sy * ry}));
    }
  }
}

// An arc that ends a degree short of an axis lights nothing of that degree,
// beyond its half-pixel slack, on an ellipse large enough for pixels a fifth
// of a degree apart.
TEST(SurfaceEllipse, AnArcEndingNearAnAxisStopsAtItsEnd) {
  for (const auto& [start, end] : {std::pair{1, 90}, {90, 179}, {181, 270}, {270, 359}, {359, 1}}) {
    SCOPED_TRACE(::testing::Message() << start << " to " << end);
    Surface surface;
    surface.Ellipse(320, 100, static_cast<int16_t>(start), static_cast<int16_t>(end), 300, 90);
    const PixelSet lit = LitPixels(surface);
    EXPECT_FALSE(lit.empty());
    for (auto [x, y] : lit) {
      double angle = std::atan2(-(y - 100.0) * 300, (x - 320.0) * 90) * 180 / std::numbers::pi;
      // Degrees past the start, anticlockwise, and the arc's own length.
      const double along = std::fmod(angle - start + 720, 360);
      const double length = std::fmod(end - start + 360, 360);
      EXPECT_TRUE(along <= length + 0.2 || along >= 359.8) << x << "," << y << " at " << angle;
    }
  }
}

TEST(SurfaceEllipse, LargeArcIsContiguous) {
  Surface surface;
  surface.Ellipse(320, 190, 0, 180, 300, 180);
  const PixelSet lit = LitPixels(surface);
  // Walk from the right end along 8-neighbours; the walk must reach the left end.
  PixelSet seen = {{620, 190}};
  std::vector<std::pair<int, int>> todo = {{620, 190}};
  ASSERT_TRUE(lit.count({620, 190}));
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (lit.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second) {
          todo.emplace_back(x + dx, y + dy);
        }
      }
    }
  }
  EXPECT_EQ(seen.size(), lit.size());
  EXPECT_TRUE(seen.count({20, 190}));
}

// Only the part of a large ellipse that can reach the screen is worked out;
// that part must still be whole.
TEST(SurfaceEllipse, CentreOffTheScreenLeavesAnUnbrokenArc) {
  struct Case {
    int16_t x, y;
    uint16_t radius;
    int16_t x_at, y_at;  // a pixel the curve passes through
  };
  for (const Case& c : {Case{320, -300, 800, 320, 33}, Case{-32768, 100, 32868, 100, 100},
                        Case{32767, 100, 32467, 300, 100}, Case{320, 30000, 1000, 320, 30000}}) {
    Surface surface;
    surface.Circle(c.x, c.y, c.radius);
    const PixelSet lit = LitPixels(surface);
    if (c.y_at >= kScreenHeight) {
      EXPECT_TRUE(lit.empty());
      continue;
    }
    EXPECT_TRUE(lit.count({c.x_at, c.y_at})) << c.x << "," << c.y;
    // One 8-connected piece.
    PixelSet seen = {*lit.begin()};
    std::vector<std::pair<int, int>> todo = {*lit.begin()};
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (lit.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second) {
            todo.emplace_back(x + dx, y + dy);
          }
        }
      }
    }
    EXPECT_EQ(seen.size(), lit.size()) << c.x << "," << c.y;
  }
}

TEST(SurfaceEllipse, ExtremeCentresAndRadiiStayOnTheScreen) {
  Surface surface;
  for (int16_t c : {int16_t{-32768}, int16_t{-1}, int16_t{320}, int16_t{32767}}) {
    for (uint16_t r : {uint16_t{0}, uint16_t{400}, uint16_t{32767}, uint16_t{65535}}) {
      surface.Circle(c, c, r);
      surface.Circle(c, 100, r);
      surface.Ellipse(320, c, 300, 60, r, r);
    }
  }
  surface.SetLineStyle(kSolidLine, 0, kThickWidth);
  surface.Circle(32767, 32767, 65535);
  // A radius of 65535 about a far centre still crosses the screen.
  Surface far;
  far.Circle(-32768, 100, 32868);
  EXPECT_FALSE(LitPixels(far).empty());
}

}  // namespace
}  // namespace folio
