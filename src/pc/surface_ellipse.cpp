// Circles and elliptical arcs.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pc/arc_angle.h"
#include "pc/surface.h"

namespace folio {

namespace {

// The CGA high-resolution pixel is about 2.4 times as high as it is wide:
// a circle's vertical radius is its horizontal radius times 4167/10000.
constexpr int kAspectNumerator = 4167;
constexpr int kAspectDenominator = 10000;

// A pixel of the ellipse's quarter in the lower right, as offsets from the
// centre, and whether the curve runs flatter than 45 degrees there (a thick
// curve widens across its direction: up and down where it is flat).
struct QuarterPoint {
  int dx;
  int dy;
  bool flat;
};

// std::lround for the ellipse's offsets, which are far below 2^52: the part
// after the point is exact, and halves go away from zero.
int RoundHalfAway(double value) {
  const auto whole = static_cast<long long>(value);
  const double part = value - static_cast<double>(whole);
  if (part >= 0.5) return static_cast<int>(whole + 1);
  if (part <= -0.5) return static_cast<int>(whole - 1);
  return static_cast<int>(whole);
}

// Calls visit(i) once for each offset i in [0, last] that puts c + i or
// c - i on the screen's span [0, limit), give or take a pixel for thick
// outlines.
template <typename Visit>
void ForVisibleOffsets(int c, int last, int limit, Visit visit) {
  const int low = -1;
  const int high = limit;
  const int plus_from = std::max(0, low - c);
  const int plus_to = std::min(last, high - c);
  const int minus_from = std::max(0, c - high);
  const int minus_to = std::min(last, c - low);
  auto visit_range = [&](int from, int to) {
    for (int i = from; i <= to; ++i) visit(i);
  };
  if (plus_from > plus_to) return visit_range(minus_from, minus_to);
  if (minus_from > minus_to) return visit_range(plus_from, plus_to);
  if (std::max(plus_from, minus_from) <= std::min(plus_to, minus_to) + 1) {
    return visit_range(std::min(plus_from, minus_from), std::max(plus_to, minus_to));
  }
  visit_range(plus_from, plus_to);
  visit_range(minus_from, minus_to);
}

// The quarter ellipse, one pixel per column where it is flat and one per row
// where it is steep, which leaves no gaps at any radius. Only the columns
// and rows that can reach the screen once mirrored are worked out, so a
// huge ellipse costs no more than one that fits.
template <typename Visit>
void VisitQuarterEllipse(int cx, int cy, int rx, int ry, Visit visit) {
  if (rx == 0 || ry == 0) {
    ForVisibleOffsets(cx, rx, kScreenWidth, [&](int dx) { visit(QuarterPoint{dx, 0, true}); });
    ForVisibleOffsets(cy, ry, kScreenHeight, [&](int dy) { visit(QuarterPoint{0, dy, false}); });
    return;
  }
  const double a = rx;
  const double b = ry;
  const double diagonal = std::sqrt(a * a + b * b);
  // Where the slope is 45 degrees; one more step on each side makes the two
  // halves meet.
  const int flat_end = std::min(rx, static_cast<int>(a * a / diagonal) + 1);
  const int steep_end = std::min(ry, static_cast<int>(b * b / diagonal) + 1);
  ForVisibleOffsets(cx, flat_end, kScreenWidth, [&](int dx) {
    const double t = dx / a;
    const double dy = b * std::sqrt(std::max(0.0, 1 - t * t));
    visit(QuarterPoint{dx, RoundHalfAway(dy), true});
  });
  ForVisibleOffsets(cy, steep_end, kScreenHeight, [&](int dy) {
    const double t = dy / b;
    const double dx = a * std::sqrt(std::max(0.0, 1 - t * t));
    visit(QuarterPoint{RoundHalfAway(dx), dy, false});
  });
}

int Degrees0To359(int angle) { return ((angle % 360) + 360) % 360; }

// The part of the ellipse between two angles, anticlockwise from the
// positive x axis; an end below the start wraps past 360.
class ArcFilter {
 public:
  ArcFilter(int start, int end, int rx, int ry)
      : rx_(rx), ry_(ry), from_(Degrees0To359(start)), to_(Degrees0To359(end)) {
    whole_ = start != end && from_ == to_;
    // Half a pixel of slack at the ends, so that an arc ends on the pixel
    // nearest its end angle and a zero-length arc still shows its point.
    slack_ = 0.5 / std::max({rx, ry, 1}) * 180 / std::numbers::pi;
  }

  // (dx, dy) are screen offsets from the centre, y growing downwards.
  bool Contains(int dx, int dy) const {
    if (whole_ || (dx == 0 && dy == 0)) return true;
    // The angle of the ellipse's parameter, so that the ends fall where
    // (rx cos a, -ry sin a) puts them.
    double angle = (rx_ == 0 || ry_ == 0)
                       ? angle_(-dy, dx)
                       : angle_(-static_cast<double>(dy) * rx_, static_cast<double>(dx) * ry_);
    angle *= 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    if (from_ <= to_) return Near(angle, from_, to_);
    return Near(angle, from_, 360) || Near(angle, 0, to_);
  }

  // What Contains answers for every point of the ellipse strictly inside
  // the quarter of angles (from, from + 90), when that can be told without
  // working out each point's angle: such a point lies at least
  // atan(u) > u - u³/3 (u = 1 / max(rx, ry)) from both of the quarter's
  // axes, as its offsets are whole pixels no longer than the radii. Most
  // arcs end on an axis, and then every quarter is wholly in or wholly out.
  enum class Quarter { kIn, kOut, kEachPoint };
  Quarter QuarterVerdict(int from) const {
    if (whole_) return Quarter::kIn;
    if (rx_ == 0 || ry_ == 0) return Quarter::kEachPoint;
    // A shade less than the true distance, for the rounding of the angles.
    const double u = 1.0 / std::max(rx_, ry_);
    const double margin = (u - u * u * u / 3) * 180 / std::numbers::pi * (1 - 1e-6);
    const double low = from + margin;
    const double high = from + 90 - margin;
    const auto covers = [&](double start, double end) {
      return start - slack_ <= low && end + slack_ >= high;
    };
    const auto misses = [&](double start, double end) {
      for (double turn : {-360.0, 0.0, 360.0}) {
        if (end + slack_ >= low + turn && start - slack_ <= high + turn) return false;
      }
      return true;
    };
    if (from_ <= to_) {
      if (covers(from_, to_)) return Quarter::kIn;
      if (misses(from_, to_)) return Quarter::kOut;
    } else {
      if (covers(from_, 360) || covers(0, to_)) return Quarter::kIn;
      if (misses(from_, 360) && misses(0, to_)) return Quarter::kOut;
    }
    return Quarter::kEachPoint;
  }

 private:
  // Whether the angle lies between low and high, give or take the slack,
  // reading it modulo 360.
  bool Near(double angle, double low, double high) const {
    for (double turn : {-360.0, 0.0, 360.0}) {
      if (angle + turn >= low - slack_ && angle + turn <= high + slack_) return true;
    }
    return false;
  }

  mutable ArcAngle angle_;
  int rx_;
  int ry_;
  int from_;
  int to_;
  bool whole_ = false;
  double slack_ = 0;
};

}  // namespace

void Surface::Circle(int16_t x, int16_t y, uint16_t radius) {
  const auto y_radius = static_cast<uint16_t>(radius * kAspectNumerator / kAspectDenominator);
  Ellipse(x, y, 0, 360, radius, y_radius);
}

void Surface::Ellipse(int16_t x, int16_t y, int16_t start_angle, int16_t end_angle,
                      uint16_t x_radius, uint16_t y_radius) {
  const int rx = x_radius;
  const int ry = y_radius;
  // Nothing to do when the ellipse's box, widened by a thick outline, misses
  // the screen.
  if (x + rx < -1 || x - rx > kScreenWidth || y + ry < -1 || y - ry > kScreenHeight) return;
  const ArcFilter arc(start_angle, end_angle, rx, ry);
  const bool thick = Thick();
  // The four mirrors of a quarter point, with the angles of their quarters
  // (y grows downwards on the screen).
  struct Mirror {
    int sx;
    int sy;
    ArcFilter::Quarter verdict;
  };
  const Mirror mirrors[] = {{1, 1, arc.QuarterVerdict(270)},
                            {-1, 1, arc.QuarterVerdict(180)},
                            {1, -1, arc.QuarterVerdict(0)},
                            {-1, -1, arc.QuarterVerdict(90)}};
  VisitQuarterEllipse(x, y, rx, ry, [&](const QuarterPoint& point) {
    const bool on_an_axis = point.dx == 0 || point.dy == 0;
    for (const auto& [sx, sy, verdict] : mirrors) {
      const int dx = sx * point.dx;
      const int dy = sy * point.dy;
      const bool shown = (on_an_axis || verdict == ArcFilter::Quarter::kEachPoint)
                             ? arc.Contains(dx, dy)
                             : verdict == ArcFilter::Quarter::kIn;
      if (!shown) continue;
      Plot(x + dx, y + dy, colour_);
      if (!thick) continue;
      if (point.flat) {
        Plot(x + dx, y + dy - 1, colour_);
        Plot(x + dx, y + dy + 1, colour_);
      } else {
        Plot(x + dx - 1, y + dy, colour_);
        Plot(x + dx + 1, y + dy, colour_);
      }
    }
  });
}

}  // namespace folio
