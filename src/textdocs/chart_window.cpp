#include "textdocs/chart_window.h"

#include <algorithm>
#include <string_view>

namespace folio {

int16_t ChartEndBottomLine(const ChartMemory& chart) {
  return std::max(chart.line_count, kChartTopBottomLine);
}

void WriteChartRows(const ChartMemory& chart, TextConsole& console) {
  for (int line = chart.bottom_line - kChartWindowHeight + 1; line <= chart.bottom_line; ++line) {
    // Only lines of the current chart: entries past its end may still hold
    // an earlier, longer chart's lines.
    const bool on_chart = line >= 1 && line <= chart.line_count;
    const std::string_view text =
        on_chart ? std::string_view(chart.lines[static_cast<std::size_t>(line - 1)])
                 : std::string_view();
    console.Write(text);
    // A full-width line has already moved the cursor to the next row; a line
    // end after it would leave a blank row and push the window down.
    if (text.size() < static_cast<std::size_t>(TextConsole::kColumns)) console.WriteLine();
  }
}

void ShowChartWindow(const ChartMemory& chart, TextConsole& console) {
  console.ClrScr();
  WriteChartRows(chart, console);
}

void ShowChartTop(ChartMemory& chart, TextConsole& console) {
  chart.bottom_line = kChartTopBottomLine;
  ShowChartWindow(chart, console);
}

}  // namespace folio
