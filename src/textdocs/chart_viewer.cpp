#include "textdocs/chart_viewer.h"

#include "platform/text_file.h"
#include "textdocs/chart_window.h"

namespace folio {

namespace {

// Not Esc, so that the key loop's first pass begins.
constexpr uint8_t kChartOpenedKey = 132;

// Fills the table from the start; entries past the file's length keep what
// they held. Lines past the table's end are not stored (printing reads the
// file itself).
void LoadChart(Viewer& viewer) {
  ChartMemory& chart = viewer.state.chart;
  chart.file_name = viewer.state.file_name;
  TextReader chart_file = viewer.pc.files.OpenText(chart.file_name);
  int16_t line_count = 0;
  while (!chart_file.Eof() && line_count < kChartCapacity) {
    chart.lines[static_cast<std::size_t>(line_count)] = chart_file.ReadLine();
    ++line_count;
  }
  chart.line_count = line_count;
}

}  // namespace

void ShowChart(Viewer& viewer) {
  // The text mode comes up cleared with the cursor at 1,1.
  viewer.pc.video.RestoreCrtMode();
  LoadChart(viewer);
  viewer.state.chart.bottom_line = kChartTopBottomLine;
  WriteChartRows(viewer);
  viewer.state.command_key = kChartOpenedKey;
  ChartKeyLoop(viewer);
  viewer.pc.video.SetGraphMode(viewer.state.graph_mode);
}

}  // namespace folio
