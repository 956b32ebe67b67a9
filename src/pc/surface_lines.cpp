// Lines and rectangles.

#include <algorithm>
#include <cstdlib>

#include "pc/surface.h"

namespace folio {

namespace {

// Whether a line between the two points can touch the screen, with a margin
// of one pixel for thick lines.
bool MayTouchScreen(int x1, int y1, int x2, int y2) {
  return std::max(x1, x2) >= -1 && std::min(x1, x2) <= kScreenWidth && std::max(y1, y2) >= -1 &&
         std::min(y1, y2) <= kScreenHeight;
}

// Whether every pixel of the line, `margin` pixels around it included, is on
// the screen: then no pixel of it needs clipping.
bool WithinScreen(int x1, int y1, int x2, int y2, int margin) {
  return std::min(x1, x2) - margin >= 0 && std::max(x1, x2) + margin < kScreenWidth &&
         std::min(y1, y2) - margin >= 0 && std::max(y1, y2) + margin < kScreenHeight;
}

// The line from (x1, y1) to (x2, y2), both ends included, one pixel per
// step along its major axis; calls plot(x, y, step) for each pixel. The
// minor coordinate at step k is k·d_minor/d_major rounded to the nearest
// (halves towards the start), so any step can be reached directly: only the
// steps whose major coordinate lies on the screen (or one pixel beyond it,
// for thick lines) are walked, however far away the ends are.
template <typename PlotFn>
void WalkLine(int x1, int y1, int x2, int y2, PlotFn plot) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const int major_from = steep ? y1 : x1;
  const int major_to = steep ? y2 : x2;
  const int minor_from = steep ? x1 : y1;
  const int minor_to = steep ? x2 : y2;
  const int major_limit = steep ? kScreenHeight : kScreenWidth;
  const long long major_length = std::abs(major_to - major_from);
  const long long minor_length = std::abs(minor_to - minor_from);
  const int major_step = major_to >= major_from ? 1 : -1;
  const int minor_step = minor_to >= minor_from ? 1 : -1;
  // Steps k with major_from + k·major_step within [-1, major_limit].
  long long first = 0;
  long long last = major_length;
  if (major_step > 0) {
    first = std::max(first, -1LL - major_from);
    last = std::min(last, static_cast<long long>(major_limit) - major_from);
  } else {
    first = std::max(first, static_cast<long long>(major_from) - major_limit);
    last = std::min(last, major_from + 1LL);
  }
  if (first > last) return;
  // The offset (2·k·minor_length + major_length − 1) / (2·major_length) is
  // divided out once, at the first step, then carried from step to step:
  // each step adds 2·minor_length, at most one whole denominator, to the
  // remainder. A point (major_length 0) stays at offset 0.
  const long long denominator = std::max(2 * major_length, 1LL);
  const long long numerator = std::max(2 * first * minor_length + major_length - 1, 0LL);
  long long offset = numerator / denominator;
  long long remainder = numerator % denominator;
  for (long long k = first; k <= last; ++k) {
    if (k > first) {
      remainder += 2 * minor_length;
      if (remainder >= denominator) {
        remainder -= denominator;
        ++offset;
      }
    }
    const int major = major_from + static_cast<int>(k) * major_step;
    const int minor = minor_from + static_cast<int>(offset) * minor_step;
    if (steep) {
      plot(minor, major, static_cast<int>(k));
    } else {
      plot(major, minor, static_cast<int>(k));
    }
  }
}

}  // namespace

void Surface::ThinLine(int x1, int y1, int x2, int y2, int colour) {
  if (!MayTouchScreen(x1, y1, x2, y2)) return;
  if (WithinScreen(x1, y1, x2, y2, 0)) {
    WalkLine(x1, y1, x2, y2, [&](int x, int y, int) { PlotWithin(x, y, colour); });
    return;
  }
  WalkLine(x1, y1, x2, y2, [&](int x, int y, int) { Plot(x, y, colour); });
}

void Surface::StyledLine(int x1, int y1, int x2, int y2, bool thick) {
  if (!MayTouchScreen(x1, y1, x2, y2)) return;
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const uint16_t pattern = line_pattern_;
  if (pattern == 0xFFFF && (x1 == x2 || y1 == y2) && !word_pixels_.On() &&
      WithinScreen(x1, y1, x2, y2, thick ? 1 : 0)) {
    // A solid line along a row or a column, as every side of a rectangle
    // is: its pixels are runs of one colour (two more beside it if thick).
    const int reach = thick ? 1 : 0;
    const auto paint = static_cast<uint8_t>(colour_);
    if (!steep) {
      const int left = std::min(x1, x2);
      const auto length = static_cast<size_t>(std::abs(x2 - x1) + 1);
      for (int y = y1 - reach; y <= y1 + reach; ++y) {
        std::fill_n(&pixels_[static_cast<size_t>(y * kScreenWidth + left)], length, paint);
      }
    } else {
      for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        std::fill_n(&pixels_[static_cast<size_t>(y * kScreenWidth + x1 - reach)],
                    static_cast<size_t>(2 * reach + 1), paint);
      }
    }
    return;
  }
  const auto walk = [&](auto plot) {
    WalkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
      if (((pattern >> (15 - step % 16)) & 1) == 0) return;
      plot(x, y);
      if (!thick) return;
      if (steep) {
        plot(x - 1, y);
        plot(x + 1, y);
      } else {
        plot(x, y - 1);
        plot(x, y + 1);
      }
    });
  };
  if (WithinScreen(x1, y1, x2, y2, thick ? 1 : 0)) {
    walk([&](int x, int y) { PlotWithin(x, y, colour_); });
  } else {
    walk([&](int x, int y) { Plot(x, y, colour_); });
  }
}

void Surface::Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  StyledLine(x1, y1, x2, y2, Thick());
}

void Surface::MoveTo(int16_t x, int16_t y) {
  x_ = x;
  y_ = y;
}

void Surface::LineTo(int16_t x, int16_t y) {
  StyledLine(x_, y_, x, y, false);
  MoveTo(x, y);
}

void Surface::Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  // Thick top and bottom sides reach one pixel past the corners, so that
  // the corners come out square.
  const int reach = Thick() ? 1 : 0;
  StyledLine(left - reach, top, right + reach, top, Thick());
  StyledLine(right, top, right, bottom, Thick());
  StyledLine(right + reach, bottom, left - reach, bottom, Thick());
  StyledLine(left, bottom, left, top, Thick());
}

}  // namespace folio
