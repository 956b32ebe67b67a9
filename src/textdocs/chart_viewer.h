#pragma once

#include <string_view>

#include "platform/pc.h"
#include "textdocs/chart_memory.h"

namespace folio {

// Shows the chart file `chart_file` in text mode, scrolling and printing it
// as the reader asks, until the reader leaves it (Esc, Q, Enter, or a
// finished print-out); returns with graphics mode entered again. The chart's
// lines stay in `chart`.
void ShowChart(std::string_view chart_file, ChartMemory& chart, Pc& pc);

}  // namespace folio
