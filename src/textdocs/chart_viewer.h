#pragma once

#include <string_view>

#include "pc/book_files.h"
#include "pc/pc.h"
#include "textdocs/chart_memory.h"

namespace folio {

// Shows the chart file `chart_file` in text mode, scrolling and printing it
// as the reader asks, until the reader leaves it (Esc, Q, Enter, or a
// finished print-out); returns with graphics mode entered again. The chart's
// lines stay in `chart`.
void ShowChart(std::string_view chart_file, ChartMemory& chart, Pc& pc);

// Reads the chart file `chart_file` into `chart` as ShowChart does: the
// table filled from the start, at most its 60 lines of at most 80
// characters; entries past the file's length keep what they held, and lines
// past the table's end are not stored (printing reads the file itself). A
// file that cannot be read ends in its run-time error.
void LoadChart(std::string_view chart_file, ChartMemory& chart, const BookFiles& files);

}  // namespace folio
