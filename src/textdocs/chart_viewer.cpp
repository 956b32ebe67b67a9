#include "textdocs/chart_viewer.h"

#include <algorithm>
#include <string>

#include "pc/dos_names.h"
#include "pc/key.h"
#include "pc/runtime_error.h"
#include "textdocs/chart_print.h"
#include "textdocs/chart_window.h"

namespace folio {

namespace {

// Not Esc, so that the key loop's first pass begins.
constexpr uint8_t kChartOpenedKey = 132;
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
void ScrollChart(ChartMemory& chart, TextConsole& console, uint8_t code) {
  const int16_t end = ChartEndBottomLine(chart);
  switch (code) {
    case kUpScan:
      if (chart.bottom_line > kChartTopBottomLine) {
        chart.bottom_line -= kChartLineStep;
        ShowChartWindow(chart, console);
      }
      break;
    case kDownScan:
      if (chart.bottom_line < chart.line_count) {
        chart.bottom_line += kChartLineStep;
        ShowChartWindow(chart, console);
      }
      break;
    case kHomeScan:
      chart.bottom_line = kChartTopBottomLine;
      ShowChartWindow(chart, console);
      break;
    case kEndScan:
      chart.bottom_line = end;
      ShowChartWindow(chart, console);
      break;
    case kPgUpScan:
      chart.bottom_line =
          std::max<int16_t>(chart.bottom_line - kChartPageStep, kChartTopBottomLine);
      ShowChartWindow(chart, console);
      break;
    case kPgDnScan:
      chart.bottom_line = std::min<int16_t>(chart.bottom_line + kChartPageStep, end);
      ShowChartWindow(chart, console);
      break;
    default:
      break;
  }
}

// --watch: loads the chart into the table as it was before the chart was
// first shown, as if the file had always held what it holds now. A file
// that fails is told, and leaves no lines to show.
void LoadWatchedChart(std::string_view chart_file, ChartMemory& chart, const ChartMemory& before,
                      Pc& pc) {
  chart = before;
  try {
    LoadChart(chart_file, chart, pc.files);
  } catch (const RunTimeError& error) {
    chart.line_count = 0;
    pc.watch->Failed(error);
    return;
  }
  pc.watch->Loaded();
}

// --watch: the chart on screen loaded and shown again when its file
// changes, the window kept where it was as far as the chart still reaches.
Keyboard::ChangeListener ReloadOnChange(std::string_view chart_file, ChartMemory& chart,
                                        const ChartMemory& before, Pc& pc) {
  return [chart_file, &chart, &before, &pc](const std::string& name) {
    if (!name.empty() && !SameDosName(name, chart_file)) return;
    const int16_t bottom_line = chart.bottom_line;
    LoadWatchedChart(chart_file, chart, before, pc);
    chart.bottom_line = std::clamp(bottom_line, kChartTopBottomLine, ChartEndBottomLine(chart));
    ShowChartWindow(chart, pc.display.text);
    WriteHelpArea(pc.display.text);
  };
}

// Reads and acts on keys until the reader leaves the chart; with `reload`,
// a change to the chart's file while a key is awaited shows it.
void ChartKeyLoop(ChartMemory& chart, Pc& pc, const Keyboard::ChangeListener& reload) {
  TextConsole& console = pc.display.text;
  uint8_t key = kChartOpenedKey;
  while (key != kEscKey) {
    WriteHelpArea(console);
    {
      // Not while the printer question waits: the screen is its own then.
      const ScopedChangeListener listening(pc.keyboard, reload);
      key = UpCase(pc.keyboard.ReadKey());
    }
    if (key == kQuitKey) return;
    // An answer to the printer question other than Y goes on through the
    // tests below as if typed in the chart.
    if (key == kPrintKey) key = PrintChart(chart, console, pc.keyboard, pc.printer, pc.files);
    // The scan code is taken as it comes, not upper-cased.
    if (key == kExtendedKey) key = pc.keyboard.ReadKey();
    if (key == kEnterKey) return;
    ScrollChart(chart, console, key);
  }
}

}  // namespace

void LoadChart(std::string_view chart_file, ChartMemory& chart, const BookFiles& files) {
  chart.file_name = std::string(chart_file);
  TextReader chart_text = files.OpenText(chart.file_name, "chart file");
  int16_t line_count = 0;
  while (!chart_text.Eof() && line_count < kChartLines) {
    chart.lines[static_cast<std::size_t>(line_count)] = chart_text.ReadLine();
    ++line_count;
  }
  chart.line_count = line_count;
}

void ShowChart(std::string_view chart_file, ChartMemory& chart, Pc& pc) {
  // The text mode comes up cleared with the cursor at 1,1.
  pc.video.RestoreCrtMode();
  ChartMemory before;  // the table before this chart, when watching
  Keyboard::ChangeListener reload;
  if (pc.watch == nullptr) {
    LoadChart(chart_file, chart, pc.files);
  } else {
    before = chart;
    LoadWatchedChart(chart_file, chart, before, pc);
    reload = ReloadOnChange(chart_file, chart, before, pc);
  }
  chart.bottom_line = kChartTopBottomLine;
  WriteChartRows(chart, pc.display.text);
  ChartKeyLoop(chart, pc, reload);
  pc.video.SetGraphMode(kCgaHighResMode);
}

}  // namespace folio
