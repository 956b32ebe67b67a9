#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "book_format/chart_lines.h"

namespace folio {

// The chart viewer's table, kept for the whole run: only ever overwritten,
// never cleared.
struct ChartMemory {
  std::array<std::string, kChartLines> lines;  // entries 1..60 at [0..59]
  int16_t line_count = 0;
  int16_t bottom_line = 20;
  std::string file_name;  // the chart shown last, kept for printing
};

}  // namespace folio
