// The sample book's web pages in docs/ are what folio export makes of the
// book as it stands: the book's generator writes them, and a change to the
// book or to the export that is not written out shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "docs/docs_files.h"
#include "support/sample_book_copies.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

TEST(SampleExport, IsTheExportOfTheBooksFirstPages) {
  TempDir out;
  // The pages docs/book-src/make_book.py exports.
  std::vector<std::string> args{"export", SampleBookDir().string(), "--html",
                                (out / "html").string()};
  for (int page = 0; page < 8; ++page) args.push_back(std::to_string(page));
  args.emplace_back("help");
  const RunResult run = RunFolio(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const fs::path kept = SourcePath("docs/sample-book-html");
  const std::set<std::string> names = FileNames(out / "html");
  EXPECT_EQ(FileNames(kept), names) << "run python3 docs/book-src/make_book.py";
  for (const std::string& name : names) {
    EXPECT_EQ(ReadFileBytes(kept / name), ReadFileBytes(out / "html" / name))
        << name << " is not the export's: run python3 docs/book-src/make_book.py";
  }
}

}  // namespace
}  // namespace folio::testing
