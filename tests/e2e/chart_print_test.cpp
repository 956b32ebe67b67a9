// Printing a chart through the real binary: the printer question, the
// exact bytes sent to the printer, what other answers do, and the run-time
// errors of a missing chart file and a failing printer.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/chart_screens.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing {
namespace {

using namespace chart_screens;

std::vector<std::string> QuestionScreen() {
  std::vector<std::string> rows(kRows);
  rows[11] = std::string(kPrinterQuestion);
  return rows;
}

TEST(ChartPrintTest, YesPrintsTheWholeFileAndLeavesTheChart) {
  ChartRun run;
  // Scrolled away from the top first: the print-out is still the whole file.
  const RunResult result = run.Run(Concat(kOpenParts, {"{PgDn}", "p", "Y"}));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(run.TextRows(7), QuestionScreen());
  EXPECT_EQ(run.PrinterBytes(), PrintOut(NumberedLines("parts", 1, 60)));
  EXPECT_EQ(run.FinalPageMark(), kGotoMark);
}

// Printing reads the file itself: lines past the table's 60 are printed,
// and a line longer than 80 characters is cut with the rest skipped.
TEST(ChartPrintTest, PrintsLinesPastTheTableCutToEightyCharacters) {
  ChartRun run;
  std::vector<std::string> lines = NumberedLines("spokes", 1, 70);
  lines[2] = std::string(80, 'x') + "rest of a long line";
  std::string chart;
  for (const std::string& line : lines) chart += line + "\r\n";
  run.book.Write("spokes", chart);

  const RunResult result = run.Run(Concat(kOpenSpokes, {"P", "y"}));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  lines[2] = std::string(80, 'x');
  EXPECT_EQ(run.PrinterBytes(), PrintOut(lines));
}

TEST(ChartPrintTest, EachPrintOutIsAppended) {
  ChartRun run;
  run.book.Write("spokes", NumberedChart("spokes", 2));
  const RunResult result = run.Run(Concat(kOpenSpokes, {"p", "y", "1", "5", "{Enter}", "p", "y"}));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const std::string once = PrintOut(NumberedLines("spokes", 1, 2));
  EXPECT_EQ(run.PrinterBytes(), once + once);
}

// An answer other than Y prints nothing; the window goes back to lines 1 to
// 20 and the answer then acts as a key typed in the chart.
struct AnswerCase {
  const char* name;
  std::string answer;
  int top;  // top line shown afterwards; 0: the chart was left
};

// Test names in gtest's output, not the case's bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

const AnswerCase kAnswerCases[] = {
    {"No", "N", 1},
    {"OtherLetter", "x", 1},
    {"UpAtTheTop", "h", 1},
    {"EnterLeaves", "{Enter}", 0},
    {"EscLeaves", "{Esc}", 0},
    {"PIsDown", "P", 2},
    {"QIsPageDown", "Q", 20},
    {"DownArrow", "{Down}", 2},
    {"EndKey", "{End}", 41},
    {"TypedO", "o", 41},
};

class ChartAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ChartAnswerTest, ActsAsAKeyOfTheChart) {
  const AnswerCase& c = GetParam();
  ChartRun run;
  const RunResult result = run.Run(Concat(kOpenParts, {"{End}", "p", c.answer}));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(run.TextRows(7), QuestionScreen());
  EXPECT_FALSE(run.Printed());
  if (c.top == 0) {
    EXPECT_EQ(run.FinalPageMark(), kGotoMark);
  } else {
    EXPECT_EQ(run.FinalTextRows(), ChartScreen(NumberedLines("parts", c.top, c.top + 19)));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ChartAnswerTest, ::testing::ValuesIn(kAnswerCases), NameField());

TEST(ChartFailureTest, MissingChartFileIsRunTimeError2) {
  for (const auto& [name, keys] : {std::pair{"parts", kOpenParts}, {"spokes", kOpenSpokes}}) {
    SCOPED_TRACE(name);
    ChartRun run;
    std::filesystem::remove(run.book / name);
    const RunResult result = run.Run(Concat(keys, {"{Esc}"}));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out.rfind("Runtime error 002 at ", 0), 0u) << result.out;
    EXPECT_FALSE(run.book.Exists("resume"));
  }
}

TEST(ChartFailureTest, UnwritablePrinterIsRunTimeError160) {
  ChartRun run;
  const RunResult result = HeadlessRun{.book = run.book.Path(),
                                       .keys = Join(Concat(kOpenParts, {"p", "y", "{Esc}"})),
                                       .printer = run.out / "no such folder" / "lpt1.prn"}
                               .Run();
  EXPECT_EQ(result.status, 160);
  EXPECT_EQ(result.out.rfind("Runtime error 160 at ", 0), 0u) << result.out;
}

}  // namespace
}  // namespace folio::testing
