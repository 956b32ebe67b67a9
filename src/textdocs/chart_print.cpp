#include "textdocs/chart_print.h"

#include "pc/key.h"
#include "textdocs/chart_window.h"

namespace folio {

namespace {

constexpr int kPrinterQuestionRow = 12;
constexpr uint8_t kAnswerYes = 'Y';
// Epson ESC/P: elite pitch (12 characters per inch) for the chart, then a
// reset to the printer's default pitch.
constexpr std::string_view kElitePitch = "\x1bM";
constexpr std::string_view kResetPrinter = "\x1b@";

// Every line of the chart file itself, so lines past the table's 60 are
// printed too.
void PrintChartFile(std::string_view chart_name, Printer& printer, const BookFiles& files) {
  printer.WriteLine(kElitePitch);
  TextReader chart_file = files.OpenText(chart_name, "chart file");
  while (!chart_file.Eof()) printer.WriteLine(chart_file.ReadLine());
  printer.WriteLine(kResetPrinter);
  printer.EndJob();
}

}  // namespace

uint8_t PrintChart(ChartMemory& chart, TextConsole& console, Keyboard& keyboard, Printer& printer,
                   const BookFiles& files) {
  console.ClrScr();
  console.GotoXY(1, kPrinterQuestionRow);
  console.WriteLine("Is printer ready? (Y/N) ");

  uint8_t answer = UpCase(keyboard.ReadKey());
  if (answer == kAnswerYes) {
    PrintChartFile(chart.file_name, printer, files);
    // A finished print-out closes the chart.
    answer = kEscKey;
  }
  ShowChartTop(chart, console);
  return answer;
}

}  // namespace folio
