#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "author/rendered_pages.h"

namespace folio {

// A contact sheet: each page a grey thumbnail at the monitor's 4:3 shape,
// in rows of six, its name under it in the 8x8 font.
struct ContactSheet {
  static constexpr int kThumbWidth = 320;
  static constexpr int kThumbHeight = 240;
  static constexpr int kGap = 8;          // around and between the cells
  static constexpr int kLabelSpace = 3;   // between a thumbnail and its name
  static constexpr int kLabelHeight = 8;  // one row of the 8x8 font
  static constexpr int kColumns = 6;
  static constexpr int kCellWidth = kThumbWidth + kGap;
  static constexpr int kCellHeight = kThumbHeight + kLabelSpace + kLabelHeight + kGap;

  // A pixel is how many of the two by two screen pixels behind it are lit,
  // 0 to 4, and shows as this grey; the names are in the lightest.
  static constexpr std::array<uint8_t, 5> kGreys{0, 64, 128, 191, 255};
  static constexpr uint8_t kLabelLevel = 4;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> levels;  // indexes into kGreys, row after row
};

// Thumbnail k sits at column k % 6, row k / 6, its top-left corner at
// (kGap + column * kCellWidth, kGap + row * kCellHeight). A thumbnail pixel
// stands for two by two pixels of the page at 640x480 (see EnlargeSharp).
ContactSheet MakeContactSheet(const std::vector<RenderedPage>& pages);

}  // namespace folio
