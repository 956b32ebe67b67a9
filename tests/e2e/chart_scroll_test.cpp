// The chart viewer through the real binary: which chart lines each key
// leaves on the text screen, how the chart is left, and how short, long and
// wide charts are shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/chart_screens.h"
#include "support/folio_test_support.h"

namespace folio::testing {
namespace {

using namespace chart_screens;

// The window whose top row is chart line `top`, for a chart of `line_count`
// numbered lines: rows past the chart's end stay blank.
std::vector<std::string> WindowFrom(int top, int line_count) {
  return ChartScreen(NumberedLines("parts", top, std::min(top + 19, line_count)));
}

struct ScrollCase {
  const char* name;
  int line_count;                 // lines of the "parts" file
  std::vector<std::string> keys;  // pressed in the chart
  std::vector<int> tops;          // top line shown before each key, then at the end
};

// Test names in gtest's output, not the case's bytes.
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

const ScrollCase kScrollCases[] = {
    {"PageDownToTheEnd", 60, {"{PgDn}", "{PgDn}", "{PgDn}"}, {1, 20, 39, 41}},
    {"EndThenPageUpToTheTop", 60, {"{End}", "{PgUp}", "{PgUp}", "{PgUp}"}, {1, 41, 22, 3, 1}},
    {"LineByLineAndHome", 60, {"{Down}", "{Down}", "{Up}", "{Home}"}, {1, 2, 3, 2, 1}},
    {"NoLineMovePastEitherEnd", 60, {"{Up}", "{End}", "{Down}", "{PgDn}"}, {1, 1, 41, 41, 41}},
    // H, G, O and I share the codes of Up, Home, End and PgUp, in either case.
    {"TypedLetters", 60, {"o", "h", "i", "I", "g"}, {1, 41, 40, 21, 2, 1}},
    // Scan codes are not upper-cased: Alt+F1 (104, "h") and Alt+F9 (112, "p")
    // are not Up and Down.
    {"KeysWithNoMeaning",
     60,
     {"{PgDn}", "{Left}", "x", "{F1}", "{Alt+F1}", "{Alt+F9}"},
     {1, 20, 20, 20, 20, 20, 20}},
    {"TwentyLineChart",
     20,
     {"{Down}", "{Up}", "{End}", "{PgDn}", "{PgUp}", "{Home}"},
     {1, 1, 1, 1, 1, 1, 1}},
    // A chart shorter than the window never scrolls before its first line.
    {"FiveLineChart", 5, {"{End}", "{PgDn}", "{Down}", "o", "{PgUp}"}, {1, 1, 1, 1, 1, 1}},
    {"EmptyChart", 0, {"{End}", "{Down}", "{PgDn}"}, {1, 1, 1, 1}},
    // The table holds 60 lines; the rest of the file is not shown.
    {"SixtyFiveLineChartShowsSixty", 65, {"{End}", "{Down}", "{PgDn}"}, {1, 41, 41, 41}},
};

class ChartScrollTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ChartScrollTest, ShowsTheWindowAfterEachKey) {
  const ScrollCase& c = GetParam();
  ChartRun run;
  run.book.Write("parts", NumberedChart("parts", c.line_count));
  const RunResult result = run.Run(Concat(kOpenParts, c.keys));
  ASSERT_EQ(result.status, 0) << result.out << result.err;

  const int shown_lines = std::min(c.line_count, 60);
  const int first_chart_key = static_cast<int>(kOpenParts.size()) + 1;
  for (std::size_t i = 0; i < c.keys.size(); ++i) {
    SCOPED_TRACE("before " + c.keys[i] + " (key " + std::to_string(i + 1) + " in the chart)");
    EXPECT_EQ(run.TextRows(first_chart_key + static_cast<int>(i)),
              WindowFrom(c.tops[i], shown_lines));
  }
  EXPECT_EQ(run.FinalTextRows(), WindowFrom(c.tops.back(), shown_lines));
}

INSTANTIATE_TEST_SUITE_P(Keys, ChartScrollTest, ::testing::ValuesIn(kScrollCases), NameField());

// Esc, Q, q and Enter leave the chart; the index is painted again and waits
// for an entry.
TEST(ChartLeaveTest, LeavingKeysReturnToTheIndex) {
  for (const char* key : {"{Esc}", "Q", "q", "{Enter}"}) {
    SCOPED_TRACE(key);
    ChartRun run;
    const RunResult result = run.Run(Concat(kOpenParts, {"{PgDn}", key}));
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(run.FinalPageMark(), kGotoMark);
    EXPECT_FALSE(run.Printed());
  }
}

TEST(ChartLeaveTest, ReopeningStartsAtTheTop) {
  ChartRun run;
  const RunResult result = run.Run(Concat(kOpenParts, {"{End}", "{Esc}", "1", "4", "{Enter}"}));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(run.FinalTextRows(), WindowFrom(1, 60));
}

// The table keeps an earlier, longer chart's lines past a short chart's end;
// they must not show under it.
TEST(ChartWindowTest, ShortChartShowsNoLineOfAnEarlierChart) {
  ChartRun run;
  run.book.Write("spokes", NumberedChart("spokes", 5));
  const RunResult result =
      run.Run(Concat(kOpenParts, {"{End}", "{Esc}", "1", "5", "{Enter}", "{Home}", "{End}"}));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const std::vector<std::string> expected = ChartScreen(NumberedLines("spokes", 1, 5));
  EXPECT_EQ(run.TextRows(10), expected);
  EXPECT_EQ(run.TextRows(11), expected);
  EXPECT_EQ(run.FinalTextRows(), expected);
}

// One chart line a row: a line of exactly 80 characters fills its row
// without leaving a blank one, and a longer line is cut to 80 with the rest
// skipped.
TEST(ChartWindowTest, WideLinesTakeOneRowEach) {
  ChartRun run;
  const std::string full(80, 'A');
  const std::string longer = std::string(80, 'B') + std::string(20, 'C');
  std::string chart = full + "\r\nsecond\r\n" + longer + "\r\nfourth\r\n";
  for (int line = 5; line <= 30; ++line) chart += "parts line " + std::to_string(line) + "\r\n";
  run.book.Write("parts", chart);
  const RunResult result = run.Run(Concat(kOpenParts, {"{Down}"}));
  ASSERT_EQ(result.status, 0) << result.out << result.err;

  std::vector<std::string> window = {full, "second", std::string(80, 'B'), "fourth"};
  for (const std::string& line : NumberedLines("parts", 5, 20)) window.push_back(line);
  EXPECT_EQ(run.TextRows(5), ChartScreen(window));

  window.erase(window.begin());
  window.push_back("parts line 21");
  EXPECT_EQ(run.FinalTextRows(), ChartScreen(window));
}

}  // namespace
}  // namespace folio::testing
