/*
 * Copies the sample book into test folders, runs shell tools there, and compares the resulting
 * folders and screen shots. FolderContents gives listings that can be compared with ==, and
 * ExpectSameShots checks a run's shots against a folder of expected ones.
 */
#include "support/sample_book_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "support/folio_test_support.h"

namespace folio::testing {

namespace fs = std::filesystem;

fs::path SampleBookDir() { return fs::path(FOLIO_SOURCE_DIR) / "book"; }

void CopySampleBook(const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(SampleBookDir())) {
    const std::string name = entry.path().filename().string();
    // Only top-level entries are copied, leaving out dot names and "resume". copy_file with
    // default options fails if `to` already holds that name.
    if (!name.starts_with(".") && name != "resume")
      fs::copy_file(entry.path(), to / entry.path().filename());
  }
}

void Shell(const fs::path& dir, const std::string& command) {
  // Output is thrown away. On a non-zero status the ASSERT returns from this function only, so the
  // caller goes on unless it checks for a fatal failure.
  const std::string line = "cd '" + dir.string() + "' && " + command + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

std::vector<std::pair<std::string, std::string>> FolderContents(const fs::path& dir) {
  std::vector<std::pair<std::string, std::string>> contents;
  if (!fs::exists(dir)) return contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file())
      contents.emplace_back(fs::relative(entry.path(), dir).string(), ReadFileBytes(entry.path()));
  }
  // A recursive walk comes in an unspecified order, so sorting by path makes two listings
  // comparable.
  std::sort(contents.begin(), contents.end());
  return contents;
}

void ExpectSameShots(const fs::path& expected, const fs::path& shots) {
  std::size_t count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(expected)) {
    const fs::path name = entry.path().filename();
    ++count;
    ASSERT_TRUE(fs::exists(shots / name)) << name;
    const PngShot want = ReadPngShot(entry.path());
    const PngShot got = ReadPngShot(shots / name);
    EXPECT_EQ(got.index, want.index) << name;
    EXPECT_EQ(got.lit, want.lit) << name;
  }
  // Counting the shots folder too catches extra shots that the loop over the expected ones never
  // sees.
  EXPECT_EQ(static_cast<std::size_t>(
                std::distance(fs::directory_iterator(shots), fs::directory_iterator())),
            count);
  EXPECT_GT(count, 80u);
}

std::string KeysThroughTheBook() { return std::string(78, 'n') + "hxg14{PgDn}{PgDn}{Enter}q"; }

}  // namespace folio::testing
