#pragma once

#include "hosts/window/screen_picture.h"
#include "hosts/window_look.h"

namespace folio {

// How a picture of `source_width` x `source_height` reaches the window's
// 4:3 area: first enlarged by whole multiples with hard edges, then, when
// those do not fill the area exactly, filtered the rest of the way.
struct PictureScaling {
  int scale_x = 1;
  int scale_y = 1;
  bool filtered = false;  // the enlarged picture is then smoothed to the area's size
  friend bool operator==(const PictureScaling&, const PictureScaling&) = default;
};

// kSmooth takes the multiples that fit inside the area and smooths the
// picture up the last fraction (blur spreads over up to a pixel's width).
// kSharp takes the multiples just past the area and reduces it by less than
// two, so each pixel keeps hard edges but one blended window pixel; when
// that would pass `largest_texture` (0: no limit) it does as kSmooth does.
PictureScaling ScalingFor(int source_width, int source_height, const PictureRect& area,
                          Scaling scaling, int largest_texture);

}  // namespace folio
