#include <algorithm>
#include <string_view>

#include "platform/key.h"
#include "platform/keyboard.h"
#include "textdocs/chart_print.h"
#include "textdocs/chart_viewer.h"
#include "textdocs/chart_window.h"

namespace folio {

namespace {

constexpr uint8_t kQuitKey = 'Q';
constexpr uint8_t kPrintKey = 'P';

constexpr int kHelpAreaRow = 21;
constexpr std::string_view kHelpRule =
    "  ****************************************************************************";
constexpr std::string_view kHelpLine =
    "  Use arrow keys to scroll, <P> to print paper copy, <Esc> to exit this chart.";

// Row 21 stays empty; the help sits on rows 22 to 24 and the cursor on 25.
void WriteHelpArea(TextConsole& console) {
  console.GotoXY(1, kHelpAreaRow);
  console.WriteLine();
  console.WriteLine(kHelpRule);
  console.WriteLine(kHelpLine);
  console.WriteLine(kHelpRule);
}

// Line moves redraw only when the window moves; jumps always redraw. The
// typed letters H, G, O and I share the codes of Up, Home, End and PgUp.
void ScrollChart(Viewer& viewer, uint8_t code) {
  ChartMemory& chart = viewer.state.chart;
  const int16_t end = ChartEndBottomLine(chart);
  switch (code) {
    case kUpScan:
      if (chart.bottom_line > kChartTopBottomLine) {
        chart.bottom_line -= kChartLineStep;
        ShowChartWindow(viewer);
      }
      break;
    case kDownScan:
      if (chart.bottom_line < chart.line_count) {
        chart.bottom_line += kChartLineStep;
        ShowChartWindow(viewer);
      }
      break;
    case kHomeScan:
      chart.bottom_line = kChartTopBottomLine;
      ShowChartWindow(viewer);
      break;
    case kEndScan:
      chart.bottom_line = end;
      ShowChartWindow(viewer);
      break;
    case kPgUpScan:
      chart.bottom_line =
          std::max<int16_t>(chart.bottom_line - kChartPageStep, kChartTopBottomLine);
      ShowChartWindow(viewer);
      break;
    case kPgDnScan:
      chart.bottom_line = std::min<int16_t>(chart.bottom_line + kChartPageStep, end);
      ShowChartWindow(viewer);
      break;
    default:
      break;
  }
}

}  // namespace

void ChartKeyLoop(Viewer& viewer) {
  uint8_t& key = viewer.state.command_key;
  Keyboard& keyboard = viewer.pc.keyboard;
  while (key != kEscKey) {
    WriteHelpArea(viewer.pc.display.text);
    key = UpCase(keyboard.ReadKey());
    if (key == kQuitKey) return;
    // An answer to the printer question other than Y goes on through the
    // tests below as if typed in the chart.
    if (key == kPrintKey) PrintChart(viewer);
    // The scan code is taken as it comes, not upper-cased.
    if (key == kExtendedKey) key = keyboard.ReadKey();
    if (key == kEnterKey) return;
    ScrollChart(viewer, key);
  }
}

}  // namespace folio
