#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace folio {

// Where the picture goes in a window's drawable area, in pixels.
struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The largest 4:3 rectangle that fits in `width` x `height`, centred: the
// CGA's 640x200 (and the text screen) filled a 4:3 monitor, so each pixel
// is 2.4 times as tall as wide.
PictureRect FitFourByThree(int width, int height);

// A point of the 640x200 picture.
struct PicturePoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

// The point of the 640x200 picture shown at (x, y) of an area `width` x
// `height` that shows it as FitFourByThree places it; none on the black
// bars around it.
std::optional<PicturePoint> PointOnPicture(int x, int y, int width, int height);

// Which row (or column) of a source `source_size` tall (or wide) shows at
// row `at` of it enlarged sharply to `size`: the one it falls in, so that a
// CGA row at 960 rows is 4 or 5 rows tall, never smoothed.
int SharpSource(int at, int size, int source_size);

// `source` (source_width x source_height, one byte a pixel) enlarged to fill
// `width` x `height` with hard edges (see SharpSource), so a CGA pixel at
// 1280x960 is 2 wide and 4 or 5 tall. The window smooths the fraction past
// the whole multiples instead; a file keeps its two colours.
std::vector<uint8_t> EnlargeSharp(const uint8_t* source, int source_width, int source_height,
                                  int width, int height);

}  // namespace folio
