#pragma once

// Runs of the real binary that reach the charts through the go-to index,
// and what the chart screens look like as text shots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing::chart_screens {

inline constexpr std::string_view kHelpRule =
    "  ****************************************************************************";
inline constexpr std::string_view kHelpLine =
    "  Use arrow keys to scroll, <P> to print paper copy, <Esc> to exit this chart.";
inline constexpr std::string_view kPrinterQuestion = "Is printer ready? (Y/N)";
inline constexpr int kRows = 25;

// Keys that open the charts from page 0: GOTO, the entry, Enter.
inline const std::vector<std::string> kOpenParts = {"g", "1", "4", "{Enter}"};
inline const std::vector<std::string> kOpenSpokes = {"g", "1", "5", "{Enter}"};

inline std::string Join(const std::vector<std::string>& keys) {
  std::string script;
  for (const std::string& key : keys) script += key;
  return script;
}

inline std::vector<std::string> Concat(std::vector<std::string> first,
                                       const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A text shot as its 25 rows, without their LFs.
inline std::vector<std::string> ReadTextRows(const std::filesystem::path& path) {
  const std::string text = ReadFileBytes(path);
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    rows.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << path << " does not end in LF";
  return rows;
}

// The chart screen of the key loop: `window` on rows 1 to 20 (blank rows
// where it holds fewer), then the help area.
inline std::vector<std::string> ChartScreen(const std::vector<std::string>& window) {
  std::vector<std::string> rows = window;
  rows.resize(20);
  rows.push_back("");
  rows.push_back(std::string(kHelpRule));
  rows.push_back(std::string(kHelpLine));
  rows.push_back(std::string(kHelpRule));
  rows.push_back("");
  return rows;
}

// "<name> line N" for N from `first` to `last`.
inline std::vector<std::string> NumberedLines(std::string_view name, int first, int last) {
  std::vector<std::string> lines;
  for (int line = first; line <= last; ++line) {
    lines.push_back(std::string(name) + " line " + std::to_string(line));
  }
  return lines;
}

inline std::string NumberedChart(std::string_view name, int line_count) {
  std::string chart;
  for (const std::string& line : NumberedLines(name, 1, line_count)) chart += line + "\r\n";
  return chart;
}

// The printer's bytes for a chart: ESC M, every line, ESC @, each ended by
// CR LF.
inline std::string PrintOut(const std::vector<std::string>& lines) {
  std::string bytes = "\x1bM\r\n";
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes + "\x1b@\r\n";
}

// The test book in a temporary folder, and one run of folio over it with
// its shots and printer file in another.
class ChartRun {
 public:
  ChartRun() { WriteTestBook(book.Path()); }

  RunResult Run(const std::vector<std::string>& keys) {
    return HeadlessRun{
        .book = book.Path(), .keys = Join(keys), .shots = Shots(), .printer = PrinterPath()}
        .Run();
  }

  std::filesystem::path Shots() const { return out / "shots"; }
  std::filesystem::path PrinterPath() const { return out / "lpt1.prn"; }
  // The screen when key number `key` (from 1) was read.
  std::vector<std::string> TextRows(int key) const {
    return ReadTextRows(ShotPath(Shots(), key, "txt"));
  }
  std::vector<std::string> FinalTextRows() const { return ReadTextRows(Shots() / "final.txt"); }
  int PageMark(int key) const { return ShownPageMark(ReadPngShot(ShotPath(Shots(), key, "png"))); }
  int FinalPageMark() const { return ShownPageMark(ReadPngShot(Shots() / "final.png")); }
  bool Printed() const { return std::filesystem::exists(PrinterPath()); }
  std::string PrinterBytes() const { return ReadFileBytes(PrinterPath()); }

  TempDir book;
  TempDir out;
};

}  // namespace folio::testing::chart_screens
