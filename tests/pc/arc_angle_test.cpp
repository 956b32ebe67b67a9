#include "pc/arc_angle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace folio {
namespace {

// Bit for bit, signed zeros included: an arc's end can turn on the last bit.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

TEST(ArcAngleTest, OnTheAxesItIsWhatAtan2Says) {
  for (double y : {0.0, -0.0, 3.0, -3.0}) {
    for (double x : {0.0, -0.0, 5.0, -5.0}) {
      // The origin and points off both axes are left to the library.
      if ((y == 0) == (x == 0)) {
        EXPECT_FALSE(AngleOnAnAxis(y, x)) << y << "," << x;
        continue;
      }
      const std::optional<double> fixed = AngleOnAnAxis(y, x);
      ASSERT_TRUE(fixed) << y << "," << x;
      EXPECT_TRUE(SameBits(*fixed, std::atan2(y, x))) << y << "," << x;
    }
  }
}

TEST(ArcAngleTest, OffTheAxesItIsTheLibrarysAtan2) {
  ArcAngle angle;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> offset(-65535, 65535);
  for (int i = 0; i < 10000; ++i) {
    const double y = static_cast<double>(offset(random)) * offset(random);
    const double x = static_cast<double>(offset(random)) * offset(random);
    EXPECT_TRUE(SameBits(angle(y, x), std::atan2(y, x))) << y << "," << x;
  }
}

}  // namespace
}  // namespace folio
