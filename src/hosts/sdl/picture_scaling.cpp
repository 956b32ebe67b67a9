/*
 * Picks whole-number enlargements of a picture for a window area, and whether filtering must then
 * bring the enlarged picture to the area's exact size.
 */
#include "hosts/sdl/picture_scaling.h"

#include <algorithm>

namespace folio {

namespace {

// Floor and ceiling of area/source, at least 1: a 1000-wide area over a 320-wide source gives 3
// below and 4 above.
int WholeBelow(int area, int source) { return std::max(1, area / source); }
int WholeAbove(int area, int source) { return std::max(1, (area + source - 1) / source); }

}  // namespace

PictureScaling ScalingFor(int source_width, int source_height, const PictureRect& area,
                          Scaling scaling, int largest_texture) {
  if (source_width <= 0 || source_height <= 0) return {};
  PictureScaling result{WholeBelow(area.width, source_width),
                        WholeBelow(area.height, source_height), false};
  if (scaling == Scaling::kSharp) {
    const PictureScaling above{WholeAbove(area.width, source_width),
                               WholeAbove(area.height, source_height), false};
    const bool fits = largest_texture <= 0 || (above.scale_x * source_width <= largest_texture &&
                                               above.scale_y * source_height <= largest_texture);
    if (fits) result = above;
  }
  // Filtered unless the multiples fill the area exactly: 3 × 320 = 960, not 1000, so filtered.
  result.filtered =
      result.scale_x * source_width != area.width || result.scale_y * source_height != area.height;
  return result;
}

}  // namespace folio
