#include <algorithm>
#include <string_view>

#include "platform/keyboard.h"
#include "textdocs/chart_print.h"
#include "textdocs/chart_viewer.h"
#include "textdocs/chart_window.h"

namespace folio {

namespace {

constexpr uint8_t kEsc = 27;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kExtendedKey = 0;
constexpr uint8_t kQuitKey = 'Q';
constexpr uint8_t kPrintKey = 'P';

// Scan codes; the typed letters H, G, O and I share the first four.
constexpr uint8_t kUp = 72;
constexpr uint8_t kDown = 80;
constexpr uint8_t kHome = 71;
constexpr uint8_t kEnd = 79;
constexpr uint8_t kPgUp = 73;
constexpr uint8_t kPgDn = 81;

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

// Line moves redraw only when the window moves; jumps always redraw.
void ScrollChart(Viewer& viewer, uint8_t code) {
  ChartMemory& chart = viewer.state.chart;
  const int16_t end = ChartEndBottomLine(chart);
  switch (code) {
    case kUp:
      if (chart.bottom_line > kChartTopBottomLine) {
        chart.bottom_line -= kChartLineStep;
        ShowChartWindow(viewer);
      }
      break;
    case kDown:
      if (chart.bottom_line < chart.line_count) {
        chart.bottom_line += kChartLineStep;
        ShowChartWindow(viewer);
      }
      break;
    case kHome:
      chart.bottom_line = kChartTopBottomLine;
      ShowChartWindow(viewer);
      break;
    case kEnd:
      chart.bottom_line = end;
      ShowChartWindow(viewer);
      break;
    case kPgUp:
      chart.bottom_line =
          std::max<int16_t>(chart.bottom_line - kChartPageStep, kChartTopBottomLine);
      ShowChartWindow(viewer);
      break;
    case kPgDn:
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
  while (key != kEsc) {
    WriteHelpArea(viewer.pc.display.text);
    key = UpCase(keyboard.ReadKey());
    if (key == kQuitKey) return;
    // An answer to the printer question other than Y goes on through the
    // tests below as if typed in the chart.
    if (key == kPrintKey) PrintChart(viewer);
    // The scan code is taken as it comes, not upper-cased.
    if (key == kExtendedKey) key = keyboard.ReadKey();
    if (key == kEnter) return;
    ScrollChart(viewer, key);
  }
}

}  // namespace folio
