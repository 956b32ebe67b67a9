#pragma once

#include <array>
#include <cstdint>

namespace folio {

// What the page display keeps from one page to the next for the whole run.
struct PageMemory {
  uint8_t fill_pattern = 0;                 // set only by "ch"
  std::array<int16_t, 4> remembered_box{};  // x1, y1, x2, y2 of the last "KB"
};

}  // namespace folio
