// folio as `cmake --install` lays it out: the files in their places, and the
// installed sample book read in place but never written, its position kept
// in the reader's state folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/install_tree.h"
#include "support/sample_book_copies.h"
#include "support/scoped_env.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets its own install prefix. An ASSERT failure in SetUp stops the test body, so no
// test runs against a partial tree.
class InstalledTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(InstallBuildInto(prefix_.Path())); }

  // The installed sample book, read in place by the runs below.
  fs::path Book() const { return prefix_ / "share/folio/book"; }
  fs::path Binary() const { return prefix_ / "bin/folio"; }

  // The install tree stays on disk for the whole test, because Book and Binary point into it.
  TempDir prefix_;
};

TEST_F(InstalledTest, TheFilesAreInTheirPlaces) {
  for (const char* path : {"bin/folio", "share/folio/book/0", "share/folio/book/77",
                           "share/folio/book/help", "share/folio/book/goto",
                           "share/doc/folio/README.md", "share/doc/folio/LICENSE",
                           "share/doc/folio/NOTICE", "share/doc/folio/copyright",
                           "share/doc/folio/changelog.gz", "share/doc/folio/writing-books.md",
                           "share/man/man1/folio.1.gz",
                           "share/applications/io.github.folio_viewer.folio.desktop",
                           "share/metainfo/io.github.folio_viewer.folio.metainfo.xml",
                           "share/icons/hicolor/scalable/apps/io.github.folio_viewer.folio.svg",
                           "share/icons/hicolor/16x16/apps/io.github.folio_viewer.folio.png",
                           "share/icons/hicolor/256x256/apps/io.github.folio_viewer.folio.png"}) {
    // Each listed path must be a regular file, not a folder or missing.
    EXPECT_TRUE(fs::is_regular_file(prefix_ / path)) << path;
  }
  for (const char* module :
       {"folio-window.so", "folio-archive.so", "folio-pdf.so", "folio-speech.so"}) {
    // The modules sit in a folder under bin whose name comes from FOLIO_TEST_MODULE_FOLDER.
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin" / FOLIO_TEST_MODULE_FOLDER / module))
        << module;
  }
  // Only the book's own files: nothing of the source tree's housekeeping.
  for (const fs::directory_entry& entry : fs::directory_iterator(Book()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(InstalledTest, TheSampleBookKeepsItsPositionInTheStateFolder) {
  TempDir state;
  // The state folder is pointed at a fresh temp folder, so the kept position can be found and
  // counted there.
  const ScopedEnv xdg("XDG_STATE_HOME", state.Path().string());
  // A snapshot of the book taken before the run. Comparing it afterwards shows that the run wrote
  // nothing into the book.
  const auto before = FolderContents(Book());
  const RunResult quit =
      HeadlessRun{.book = Book(), .keys = "nnnq", .binary = Binary()}.Run();
  ASSERT_EQ(quit.status, 0) << quit.err;
  EXPECT_EQ(FolderContents(Book()), before) << "the installed book was written to";
  const auto kept = FolderContents(state / "folio");
  // Exactly one file is kept, at a path relative to state/folio. regex_match must match that whole
  // path: sixteen lower-case hex digits, then "/resume".
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(std::regex_match(kept[0].first, std::regex("[0-9a-f]{16}/resume"))) << kept[0].first;
  // The keys "nnnq" page from 0 to 3, so "3\r\n" is kept.
  EXPECT_EQ(kept[0].second, "3\r\n");

  // RESUME finds it again: the same screen as page 3 reached by paging.
  TempDir want;
  TempDir got;
  const HeadlessRun paged{.book = Book(), .keys = "nnn", .shots = want.Path(), .binary = Binary()};
  const HeadlessRun resumed{.book = Book(), .keys = "R", .shots = got.Path(), .binary = Binary()};
  // Both runs must succeed before their final shots are compared.
  ASSERT_EQ(paged.Run().status, 0);
  ASSERT_EQ(resumed.Run().status, 0);
  // Equal final shots show that "R" reopened page 3 from the kept state.
  EXPECT_EQ(ReadPngShot(got / "final.png").index, ReadPngShot(want / "final.png").index);
}

}  // namespace
}  // namespace folio::testing
