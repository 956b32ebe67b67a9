// A page of millions of lines, nearly all of them drawn off the screen:
// the viewer, render, export and check each finish with their answer and
// take memory for what is shown, not for every line of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "pc/screen_words.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing {
namespace {

// Four million rows make 12 MB of page. Kept for every row, their words
// alone would take 150 MB in the viewer and several times that in export
// and check; what the page may cost is the file and the program.
constexpr int kRows = 4'000'000;
#ifdef FOLIO_TEST_SANITIZED
// The sanitizers' shadow memory and quarantine come on top.
constexpr long kMostMemory = 200L << 20;
#else
constexpr long kMostMemory = 100L << 20;
#endif

class LongPageTest : public ::testing::Test {
 protected:
  LongPageTest() {
    WriteTestBook(book_.Path());
    // The rows' y goes on down past the screen and, wrapping as a 16-bit
    // number, comes back onto it again and again.
    std::string page = "te 0/0\r\n";
    page.reserve(3 * kRows + 16);
    for (int row = 0; row < kRows; ++row) {
      page += static_cast<char>('0' + row % 10);
      page += "\r\n";
    }
    book_.Write("1", page);
  }

  TempDir book_;
  TempDir work_;
};

TEST_F(LongPageTest, TheViewerShowsItWithinBoundedMemory) {
  const RunResult run =
      HeadlessRun{.book = book_.Path(), .keys = "n", .shots = work_ / "shots"}.Run(work_.Path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "folio: key script ended\n");
  EXPECT_LT(run.peak_memory, kMostMemory);
  // The first rows are there, at the top left.
  const PngShot shot = ReadPngShot(work_ / "shots" / "final.png");
  EXPECT_GT(shot.CountLit(0, 0, 7, 7), 0);
  EXPECT_GT(shot.CountLit(0, 9, 7, 16), 0);

  const RunResult render =
      RunFolio({"render", book_.Path().string(), "--out", (work_ / "out").string(), "1"});
  EXPECT_EQ(render.status, 0) << render.err;
  EXPECT_LT(render.peak_memory, kMostMemory);
  // The page as it waits for a key, the same picture.
  EXPECT_EQ(ReadPngShot(work_ / "out" / "1.png").index, shot.index);
}

TEST_F(LongPageTest, ExportKeepsTheWordsOfABoundedNumberOfRows) {
  const RunResult run =
      RunFolio({"export", book_.Path().string(), "--html", (work_ / "html").string(), "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_LT(run.peak_memory, kMostMemory);
  const std::string html = ReadFileBytes(work_ / "html" / "1.html");
  const std::size_t pre = html.find("<pre>");
  const std::size_t end = html.find("</pre>");
  ASSERT_NE(pre, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const std::string words = html.substr(pre, end - pre);
  // The rows the picture still shows when the page is done, each a digit:
  // rows the wrap brought back drew over the first ones, and rows drawn
  // after the first kMostPageLines took the place of rows they covered.
  EXPECT_TRUE(std::regex_match(words, std::regex("<pre>(\n[0-9])+"))) << words.substr(0, 40);
  const auto rows = std::count(words.begin(), words.end(), '\n');
  EXPECT_GT(rows, 100);  // rows the wrap brings back partly over others
  EXPECT_LE(rows, static_cast<long>(ScreenWords::kMostPageLines) + 1);
}

TEST_F(LongPageTest, CheckLooksAtTheFirstLinesAndSaysSo) {
  for (const char* format : {"text", "json"}) {
    SCOPED_TRACE(format);
    const RunResult run = RunFolio({"check", "--format", format, book_.Path().string()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_LT(run.peak_memory, kMostMemory);
    EXPECT_NE(run.out.find("the file has " + std::to_string(kRows + 1) + " lines"),
              std::string::npos);
    EXPECT_NE(run.out.find("folio check stops looking at this file after"), std::string::npos);
    EXPECT_LT(run.out.size(), 1u << 20);
  }
}

}  // namespace
}  // namespace folio::testing
