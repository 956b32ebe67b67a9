// Lines and rectangles.

#include <algorithm>
#include <cstdlib>

#include "platform/surface.h"

namespace folio {

namespace {

// Whether a line between the two points can touch the screen, with a margin
// of one pixel for thick lines.
bool MayTouchScreen(int x1, int y1, int x2, int y2) {
  return std::max(x1, x2) >= -1 && std::min(x1, x2) <= kScreenWidth && std::max(y1, y2) >= -1 &&
         std::min(y1, y2) <= kScreenHeight;
}

// Bresenham's line from (x1, y1) to (x2, y2), both ends included; calls
// plot(x, y, step) for each pixel. Coordinates come from 16-bit values, so
// a line has at most 65536 pixels and the error terms fit in an int.
template <typename PlotFn>
void WalkLine(int x1, int y1, int x2, int y2, PlotFn plot) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx - dy;
  int x = x1;
  int y = y1;
  for (int step = 0;; ++step) {
    plot(x, y, step);
    if (x == x2 && y == y2) return;
    const int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      x += sx;
    }
    if (twice < dx) {
      error += dx;
      y += sy;
    }
  }
}

}  // namespace

void Surface::ThinLine(int x1, int y1, int x2, int y2, int colour) {
  if (!MayTouchScreen(x1, y1, x2, y2)) return;
  WalkLine(x1, y1, x2, y2, [&](int x, int y, int) { Plot(x, y, colour); });
}

void Surface::StyledLine(int x1, int y1, int x2, int y2, bool thick) {
  if (!MayTouchScreen(x1, y1, x2, y2)) return;
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const uint16_t pattern = line_pattern_;
  WalkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
    if (((pattern >> (15 - step % 16)) & 1) == 0) return;
    Plot(x, y, colour_);
    if (!thick) return;
    if (steep) {
      Plot(x - 1, y, colour_);
      Plot(x + 1, y, colour_);
    } else {
      Plot(x, y - 1, colour_);
      Plot(x, y + 1, colour_);
    }
  });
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
