/*
 * Maps between a window and the 640x200 picture shown at 4:3. FitFourByThree centres the largest
 * 4:3 rectangle, PointOnPicture inverts that placement for pointer input, and SharpSource's
 * rounding-down mapping serves both PointOnPicture and EnlargeSharp, so a clicked pixel is the one
 * drawn there.
 */
#include "hosts/picture_area.h"

#include <algorithm>

namespace folio {

PictureRect FitFourByThree(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  PictureRect rect;
  // Compare width:height with 4:3 without rounding.
  if (static_cast<int64_t>(width) * 3 > static_cast<int64_t>(height) * 4) {
    // The window is wider than 4:3, so the picture takes the full height with bars at the sides:
    // 1000x600 has 3000 > 2400, giving width 800 and x 100.
    rect.height = height;
    rect.width = static_cast<int>(static_cast<int64_t>(height) * 4 / 3);
  } else {
    rect.width = width;
    rect.height = static_cast<int>(static_cast<int64_t>(width) * 3 / 4);
  }
  rect.x = (width - rect.width) / 2;
  rect.y = (height - rect.height) / 2;
  return rect;
}

std::optional<PicturePoint> PointOnPicture(int x, int y, int width, int height) {
  const PictureRect area = FitFourByThree(width, height);
  if (x < area.x || y < area.y || x >= area.x + area.width || y >= area.y + area.height)
    return std::nullopt;
  constexpr int kWidth = 640;
  constexpr int kHeight = 200;
  return PicturePoint{SharpSource(x - area.x, area.width, kWidth),
                      SharpSource(y - area.y, area.height, kHeight)};
}

int SharpSource(int at, int size, int source_size) {
  if (size <= 0 || source_size <= 0) return 0;
  // Rounds down in 64 bits: with 200 source rows shown at 960, row 5 gives 1000/960 = 1.
  return static_cast<int>(static_cast<int64_t>(at) * source_size / size);
}

std::vector<uint8_t> EnlargeSharp(const uint8_t* source, int source_width, int source_height,
                                  int width, int height) {
  if (width <= 0 || height <= 0) return {};
  std::vector<int> source_column(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    source_column[static_cast<std::size_t>(x)] = SharpSource(x, width, source_width);
  std::vector<uint8_t> picture(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto from_row = static_cast<std::size_t>(SharpSource(y, height, source_height));
    // Each output row copies one source row through the column table built once above.
    const uint8_t* from = &source[from_row * static_cast<std::size_t>(source_width)];
    uint8_t* to = &picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
    for (int x = 0; x < width; ++x) to[x] = from[source_column[static_cast<std::size_t>(x)]];
  }
  return picture;
}

}  // namespace folio
