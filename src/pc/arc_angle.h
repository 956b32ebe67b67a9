#pragma once

#include <optional>

namespace folio {

// atan2 as the system's mathematics library gives it: whether a pixel lies
// on an arc can turn on its last bit, and the pictures are those it gave.
// The library is opened the first time an angle off the axes is asked for,
// not at every start: most arcs end on an axis and need no angle at all.
class ArcAngle {
 public:
  // The angle of the point (x, y) from the positive x axis, in radians.
  // Throws std::runtime_error if the library cannot be had.
  double operator()(double y, double x);

 private:
  double (*atan2_)(double, double) = nullptr;
};

// atan2's answer where a coordinate is zero and the answer is fixed (a
// signed zero, ±π or ±π/2), or nothing for a point off both axes or at the
// origin.
std::optional<double> AngleOnAnAxis(double y, double x);

}  // namespace folio
