#include "textdocs/chart_print.h"

#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "textdocs/chart_window.h"

namespace folio {

namespace {

constexpr int kQuestionRow = 12;
constexpr uint8_t kAnswerYes = 'Y';
// Epson ESC/P: elite pitch (12 characters per inch) for the chart, then a
// reset to the printer's default pitch.
constexpr std::string_view kElitePitch = "\x1bM";
constexpr std::string_view kResetPrinter = "\x1b@";

// Every line of the chart file itself, so lines past the table's 60 are
// printed too.
void PrintChartFile(Viewer& viewer) {
  Printer& printer = viewer.pc.printer;
  printer.WriteLine(kElitePitch);
  TextReader chart_file = viewer.pc.files.OpenText(viewer.state.chart.file_name);
  while (!chart_file.Eof()) printer.WriteLine(chart_file.ReadLine());
  printer.WriteLine(kResetPrinter);
}

}  // namespace

void PrintChart(Viewer& viewer) {
  TextConsole& console = viewer.pc.display.text;
  console.ClrScr();
  console.GotoXY(1, kQuestionRow);
  console.WriteLine("Is printer ready? (Y/N) ");

  uint8_t& answer = viewer.state.command_key;
  answer = UpCase(viewer.pc.keyboard.ReadKey());
  if (answer == kAnswerYes) {
    PrintChartFile(viewer);
    // A finished print-out closes the chart.
    answer = kEscKey;
  }
  ShowChartTop(viewer);
}

}  // namespace folio
