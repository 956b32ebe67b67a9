#pragma once

#include <cstdint>

#include "pc/text_console.h"
#include "textdocs/chart_memory.h"

namespace folio {

inline constexpr int16_t kChartWindowHeight = 20;
inline constexpr int16_t kChartLineStep = 1;
inline constexpr int16_t kChartPageStep = 19;  // a page move keeps one old line
inline constexpr int16_t kChartTopBottomLine = kChartWindowHeight;

// The bottom line of the window at the chart's end: the chart's last line,
// or the first window's bottom line for a chart shorter than the window, so
// that the window never starts before line 1.
int16_t ChartEndBottomLine(const ChartMemory& chart);

// Writes the 20 chart lines that end at chart.bottom_line from the cursor
// down, one row each, leaving the cursor at column 1 of the row below.
// Rows past the chart's end are left blank.
void WriteChartRows(const ChartMemory& chart, TextConsole& console);

// Clears the text screen and writes the window ending at chart.bottom_line
// on rows 1 to 20.
void ShowChartWindow(const ChartMemory& chart, TextConsole& console);

// Clears the text screen and shows lines 1 to 20 (bottom line 20).
void ShowChartTop(ChartMemory& chart, TextConsole& console);

}  // namespace folio
