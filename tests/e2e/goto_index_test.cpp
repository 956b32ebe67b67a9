// GOTO through the real binary: the index page in its double frame, the
// typed entries and the pages they lead to, the charts and the way back to
// the index, and the keys that end the program from it.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/chart_screens.h"
#include "support/folio_test_support.h"

namespace folio::testing {
namespace {

using namespace chart_screens;

// Every run starts on page 3, so that an entry that changes nothing is
// told apart from entry "1" (page 0).
const std::vector<std::string> kToPageThree = {"n", "n", "n"};
constexpr int kStartPage = 3;

std::vector<std::string> Repeat(const std::string& key, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

struct EntryCase {
  const char* name;
  std::vector<std::string> typed;  // after "g", before the final Enter
  int page;
};

// Test names in gtest's output, not the case's bytes.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

const EntryCase kEntryCases[] = {
    {"One", {"1"}, 0},
    {"Two", {"2"}, 5},
    {"Three", {"3"}, 6},
    {"Four", {"4"}, 7},
    {"Five", {"5"}, 26},
    {"Six", {"6"}, 26},
    {"Seven", {"7"}, 28},
    {"Eight", {"8"}, 31},
    {"Nine", {"9"}, 33},
    {"Ten", {"1", "0"}, 41},
    {"Eleven", {"1", "1"}, 48},
    {"Twelve", {"1", "2"}, 54},
    {"Thirteen", {"1", "3"}, 55},
    {"Sixteen", {"1", "6"}, 58},
    {"Empty", {}, kStartPage},
    {"LeadingZero", {"0", "1"}, kStartPage},
    {"NoSuchEntry", {"1", "7"}, kStartPage},
    {"Colon", {"1", ":"}, kStartPage},
    {"Backspace", {"1", "{Backspace}", "3"}, 6},
    {"BackspaceOnEmpty", {"{Backspace}", "2"}, 5},
    {"LettersIgnored", {"1", "A", "2"}, 54},
    {"LowerCaseLettersIgnored", {"1", "x", "2"}, 54},
    // The scan codes of Alt+N (49) and Alt+M (50) are typed as "1" and "2".
    {"ScanCodesAsDigits", {"{Alt+N}", "{Alt+M}"}, 54},
    {"ExtendedKeyWithoutDigit", {"{Home}", "2"}, 5},
};

class GotoEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(GotoEntryTest, ShowsThePageOfTheEntry) {
  const EntryCase& c = GetParam();
  ChartRun run;
  const RunResult result =
      run.Run(Concat(Concat(kToPageThree, {"g"}), Concat(c.typed, {"{Enter}"})));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(run.PageMark(4), kStartPage);
  EXPECT_EQ(run.FinalPageMark(), c.page);
}

INSTANTIATE_TEST_SUITE_P(Entries, GotoEntryTest, ::testing::ValuesIn(kEntryCases), NameField());

// The entry keeps at most 80 characters: 81 ones and 79 Backspaces leave
// "1" (page 0), where an entry that kept all 81 would leave "11" (page 48).
TEST(GotoEntryLimitTest, KeepsTheFirstEightyCharacters) {
  ChartRun run;
  const RunResult result =
      run.Run(Concat(Concat(kToPageThree, {"g"}),
                     Concat(Concat(Repeat("1", 81), Repeat("{Backspace}", 79)), {"{Enter}"})));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(run.FinalPageMark(), 0);
}

TEST(GotoEntryLimitTest, MoreThanEightyDigitsMatchNoEntry) {
  ChartRun run;
  const RunResult result =
      run.Run(Concat(Concat(kToPageThree, {"g", "1", "2"}), Concat(Repeat("0", 80), {"{Enter}"})));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(run.FinalPageMark(), kStartPage);
}

bool AllLit(const PngShot& shot, int x1, int y1, int x2, int y2) {
  return shot.CountLit(x1, y1, x2, y2) == (x2 - x1 + 1) * (y2 - y1 + 1);
}

// The index page inside its double frame; the entry is typed blind.
TEST(GotoScreenTest, DoubleFrameAndNoEcho) {
  ChartRun run;
  const RunResult result = run.Run({"g", "1", "2", "{Enter}"});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const PngShot index = ReadPngShot(ShotPath(run.Shots(), 2, "png"));
  EXPECT_EQ(ShownPageMark(index), kGotoMark);
  for (const std::array<int, 4>& line : std::vector<std::array<int, 4>>{{0, 0, 639, 0},
                                                                        {0, 199, 639, 199},
                                                                        {0, 0, 0, 199},
                                                                        {639, 0, 639, 199},
                                                                        {6, 3, 633, 3},
                                                                        {6, 196, 633, 196},
                                                                        {6, 3, 6, 196},
                                                                        {633, 3, 633, 196}}) {
    EXPECT_TRUE(AllLit(index, line[0], line[1], line[2], line[3]))
        << line[0] << "," << line[1] << "-" << line[2] << "," << line[3];
  }
  EXPECT_EQ(index.CountLit(1, 1, 5, 198), 0);
  EXPECT_EQ(index.CountLit(1, 197, 638, 198), 0);
  // No menu bar: the bar's dividers are not drawn.
  EXPECT_EQ(index.CountLit(80, 188, 80, 195), 0);

  const PngShot typed = ReadPngShot(ShotPath(run.Shots(), 4, "png"));
  EXPECT_EQ(typed.index, index.index);
  EXPECT_EQ(run.FinalPageMark(), 54);
}

// Entries 14 and 15 open the charts; leaving one paints the index again
// with an empty entry.
TEST(GotoChartTest, ChartsReturnToTheIndexWithAnEmptyEntry) {
  for (const auto& [name, entry] : {std::pair{"parts", "4"}, {"spokes", "5"}}) {
    SCOPED_TRACE(name);
    ChartRun run;
    const RunResult result = run.Run({"g", "1", entry, "{Enter}", "{Esc}", "2", "{Enter}"});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(run.TextRows(5), ChartScreen(NumberedLines(name, 1, 20)));
    EXPECT_EQ(run.PageMark(6), kGotoMark);
    EXPECT_EQ(run.FinalPageMark(), 5);
  }
}

TEST(GotoChartTest, ChartAfterChartThenBackToThePage) {
  ChartRun run;
  const RunResult result = run.Run(Concat(
      kToPageThree, {"g", "1", "4", "{Enter}", "q", "1", "5", "{Enter}", "{Enter}", "{Enter}"}));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(run.TextRows(8), ChartScreen(NumberedLines("parts", 1, 20)));
  EXPECT_EQ(run.TextRows(12), ChartScreen(NumberedLines("spokes", 1, 20)));
  EXPECT_EQ(run.PageMark(13), kGotoMark);
  EXPECT_EQ(run.FinalPageMark(), kStartPage);
}

// Esc and Q end the program from any point of the entry and record the
// page shown before GOTO.
TEST(GotoQuitTest, QuitKeysRecordThePageShownBefore) {
  const std::vector<std::vector<std::string>> quit_keys = {
      {"{Esc}"}, {"Q"}, {"q"}, {"{PgDn}"}, {"{Alt+F10}"}, {"1", "2", "q"}, {"1", "{Esc}"}};
  for (const std::vector<std::string>& keys : quit_keys) {
    SCOPED_TRACE(Join(keys));
    ChartRun run;
    const RunResult result = run.Run(Concat(Concat(kToPageThree, {"g"}), Concat(keys, {"x"})));
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(run.book.Read("resume"), "3\r\n");
  }
}

// Leaving graphics mode for a chart brings back the default palette: lit
// pixels show white again, whatever colour was picked before.
TEST(GotoChartTest, PaletteIsWhiteAfterAChart) {
  ChartRun run;
  const RunResult result =
      run.Run({"c", "{Down}", "{Down}", "{Enter}", "g", "1", "4", "{Enter}", "{Esc}"});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const PngShot before = ReadPngShot(ShotPath(run.Shots(), 6, "png"));
  EXPECT_EQ(ShownPageMark(before), kGotoMark);
  EXPECT_EQ(before.lit, (std::array<uint8_t, 3>{0x00, 0xAA, 0x00}));
  const PngShot after = ReadPngShot(run.Shots() / "final.png");
  EXPECT_EQ(ShownPageMark(after), kGotoMark);
  EXPECT_EQ(after.lit, (std::array<uint8_t, 3>{0xFF, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace folio::testing
