#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace folio {

// The chart viewer's table, kept for the whole run: only ever overwritten,
// never cleared.
inline constexpr int kChartCapacity = 60;
struct ChartMemory {
  std::array<std::string, kChartCapacity> lines;  // entries 1..60 at [0..59]
  int16_t line_count = 0;
  int16_t bottom_line = 20;
  std::string file_name;  // the chart shown last, kept for printing
};

}  // namespace folio
