// The sample book that ships with folio, read by the real binary: every page
// paints without a run-time error, every index entry lands on the first page
// of its chapter, the help page and both charts open and page to their ends,
// and every file keeps the DOS text form the viewer reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/chart_screens.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/sample_book_copies.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;
using chart_screens::Join;
using chart_screens::ReadTextRows;

constexpr int kLastPage = 77;
constexpr int kMenuBarTop = 187;


// The book's file as its lines, without their CR LF.
std::vector<std::string> FileLines(const fs::path& path) {
  const std::string bytes = ReadFileBytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
       start = end + 2, end = bytes.find("\r\n", start)) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

// Runs folio over a copy of the shipped book, so that quitting writes its
// "resume" file there and not into the source tree.
class BookRun : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(SampleBookDir(), book_, fs::copy_options::recursive); }

  // One key a string, so that shot k is the screen before keys[k - 1].
  RunResult Run(const std::vector<std::string>& keys) {
    const RunResult result = HeadlessRun{.book = book_, .keys = Join(keys), .shots = shots_}.Run();
    EXPECT_TRUE(result.out.empty()) << "the viewer reported: " << result.out;
    return result;
  }

  PngShot Png(int key_number) const { return ReadPngShot(ShotPath(shots_, key_number, "png")); }
  std::vector<std::string> Text(int key_number) const {
    return ReadTextRows(ShotPath(shots_, key_number, "txt"));
  }

  // The screens of pages 0 to 77, paged through with N.
  std::vector<PngShot> PageThroughTheBook() {
    const RunResult result = Run(std::vector<std::string>(kLastPage + 1, "n"));
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<PngShot> pages;
    for (int page = 0; page <= kLastPage; ++page) pages.push_back(Png(page + 1));
    return pages;
  }

  TempDir dir_;
  fs::path book_ = dir_.Path() / "book";
  fs::path shots_ = dir_.Path() / "shots";
};

TEST_F(BookRun, EveryPagePaintsAndDiffersFromTheOneBefore) {
  std::vector<std::string> keys(kLastPage, "n");
  keys.push_back("q");
  const RunResult result = Run(keys);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadFileBytes(book_ / "resume"), "77\r\n");

  std::vector<uint8_t> previous;
  for (int page = 0; page <= kLastPage; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const PngShot shot = Png(page + 1);
    ASSERT_EQ(shot.width, 640);
    // A title, text and a picture light far more than a few hundred dots.
    EXPECT_GT(shot.CountLit(0, 0, 639, kMenuBarTop - 1), 2000);
    const std::vector<uint8_t> page_area(shot.index.begin(),
                                         shot.index.begin() + 640 * kMenuBarTop);
    EXPECT_NE(page_area, previous);
    previous = page_area;
  }
}

TEST_F(BookRun, IndexEntriesLandOnTheFirstPagesOfTheirChapters) {
  const std::vector<PngShot> pages = PageThroughTheBook();

  struct Entry {
    std::vector<std::string> digits;
    int page;
  };
  const Entry entries[] = {{{"1"}, 0},       {{"2"}, 5},       {{"3"}, 6},       {{"4"}, 7},
                           {{"5"}, 26},      {{"6"}, 26},      {{"7"}, 28},      {{"8"}, 31},
                           {{"9"}, 33},      {{"1", "0"}, 41}, {{"1", "1"}, 48}, {{"1", "2"}, 54},
                           {{"1", "3"}, 55}, {{"1", "6"}, 58}};
  std::vector<std::string> keys;
  std::vector<int> landing_shots;
  std::vector<int> index_shots;
  for (const Entry& entry : entries) {
    keys.push_back("g");
    index_shots.push_back(static_cast<int>(keys.size()) + 1);
    keys.insert(keys.end(), entry.digits.begin(), entry.digits.end());
    keys.push_back("{Enter}");
    landing_shots.push_back(static_cast<int>(keys.size()) + 1);
  }
  keys.push_back("q");
  fs::remove_all(shots_);
  const RunResult result = Run(keys);
  ASSERT_EQ(result.status, 0) << result.err;

  for (std::size_t k = 0; k < std::size(entries); ++k) {
    SCOPED_TRACE("entry " + Join(entries[k].digits));
    EXPECT_EQ(Png(landing_shots[k]).index, pages[entries[k].page].index);
    // The index page keeps clear of folio's double frame and the gap
    // between its two rectangles.
    const PngShot index = Png(index_shots[k]);
    EXPECT_EQ(index.CountLit(1, 1, 638, 2), 0);
    EXPECT_EQ(index.CountLit(1, 197, 638, 198), 0);
    EXPECT_EQ(index.CountLit(1, 4, 5, 195), 0);
    EXPECT_EQ(index.CountLit(634, 4, 638, 195), 0);
    EXPECT_GT(index.CountLit(7, 4, 632, 195), 2000);
  }
}

TEST_F(BookRun, HelpPageShowsAndAnyKeyLeavesIt) {
  const RunResult result = Run({"h", "x", "q"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_GT(Png(2).CountLit(0, 0, 639, 199), 2000);
  EXPECT_NE(Png(2).index, Png(1).index);
  EXPECT_EQ(Png(3).index, Png(1).index);
}

TEST_F(BookRun, BothChartsOpenAndPageToTheirLastLine) {
  const std::vector<std::string> charts[] = {{"1", "4"}, {"1", "5"}};
  const char* names[] = {"parts", "spokes"};
  std::vector<std::string> keys = {"g"};
  std::vector<int> first_screens;
  std::vector<int> last_screens;
  for (const auto& digits : charts) {
    keys.insert(keys.end(), digits.begin(), digits.end());
    keys.push_back("{Enter}");
    first_screens.push_back(static_cast<int>(keys.size()) + 1);
    keys.insert(keys.end(), {"{PgDn}", "{PgDn}", "{PgDn}"});
    last_screens.push_back(static_cast<int>(keys.size()) + 1);
    keys.push_back("{Esc}");
  }
  keys.insert(keys.end(), {"{Enter}", "q"});
  const RunResult result = Run(keys);
  ASSERT_EQ(result.status, 0) << result.err;

  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(names[k]);
    const std::vector<std::string> lines = FileLines(book_ / names[k]);
    ASSERT_GE(lines.size(), 20u);
    const std::vector<std::string> first = Text(first_screens[k]);
    const std::vector<std::string> last = Text(last_screens[k]);
    ASSERT_EQ(first.size(), 25u);
    ASSERT_EQ(last.size(), 25u);
    for (int row = 0; row < 20; ++row) {
      EXPECT_EQ(first[row], lines[row]);
      EXPECT_EQ(last[row], lines[lines.size() - 20 + row]);
    }
  }
}

TEST(ShippedBookFiles, AreDosTextThatTheViewerReadsWhole) {
  std::vector<std::string> names = {"help", "goto", "parts", "spokes"};
  for (int page = 0; page <= kLastPage; ++page) names.push_back(std::to_string(page));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadFileBytes(SampleBookDir() / name);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a CR alone at " << i;
      } else if (c == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a LF alone at " << i;
      } else {
        EXPECT_TRUE(c >= 32 && c <= 126) << "byte " << int{c} << " at " << i;
      }
    }
    const bool chart = name == "parts" || name == "spokes";
    const std::vector<std::string> lines = FileLines(SampleBookDir() / name);
    if (chart) {
      EXPECT_LE(lines.size(), 60u);
    }
    for (const std::string& line : lines) EXPECT_LE(line.size(), chart ? 78u : 80u) << line;
  }
}

}  // namespace
}  // namespace folio::testing
