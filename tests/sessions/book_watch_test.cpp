// --watch in a window: which book is watched, and how a file that fails to
// load is told in the window's title and on standard error.

#include "sessions/book_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pc/error_sites.h"
#include "pc/headless_host.h"
#include "pc/memory_book_files.h"
#include "pc/memory_module_loader.h"
#include "pc/memory_printer.h"
#include "sessions/checked_book.h"
#include "sessions/window_session.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

OpenedBook FolderBook(const fs::path& folder) {
  OpenedBook book;
  book.files = std::make_unique<MemoryBookFiles>(TestBookFiles(), "bike/");
  book.title = "folio - bike";
  book.folder = folder;
  return book;
}

TEST(BookWatchTest, ABookInAFolderIsWatchedThereAndOneInMemorySaysItIsNot) {
  RecordingHost host;
  std::ostringstream err;
  BookWatch watch(host, err);
  watch.Follow(FolderBook("/books/bike"));
  EXPECT_EQ(host.watched_folders, std::vector<fs::path>{"/books/bike"});
  EXPECT_EQ(err.str(), "");

  OpenedBook archive;
  archive.files = std::make_unique<MemoryBookFiles>(TestBookFiles(), "book.zip");
  archive.title = "folio - book.zip";
  watch.Follow(archive);
  EXPECT_EQ(host.watched_folders, (std::vector<fs::path>{"/books/bike", ""}))
      << "the folder before is watched no more";
  EXPECT_EQ(err.str(),
            "folio: --watch: book.zip was read whole when opened: changes to it are not shown\n");

  // A host that cannot watch says why, and the run goes on.
  HeadlessHost headless;
  std::ostringstream headless_err;
  BookWatch refused(headless, headless_err);
  refused.Follow(FolderBook("/books/bike"));
  EXPECT_EQ(headless_err.str(),
            "folio: --watch: cannot watch bike/: only a window shows changes\n");
}

TEST(BookWatchTest, AFailureIsNamedInTheTitleOnceUntilWhatIsOnScreenLoads) {
  RecordingHost host;
  std::ostringstream err;
  BookWatch watch(host, err);
  watch.Follow(FolderBook("/books/bike"));
  const RunTimeError missing(kErrorFileNotFound, kSiteOpenText,
                             "page file \"6\" not found in bike/");
  watch.Loaded();
  watch.Failed(missing);
  watch.Failed(missing);  // the same save told twice
  watch.Loaded();
  watch.Loaded();
  // A failure with no cause in words is named by its report, line end left off.
  const RunTimeError unread(kErrorDiskRead, kSiteReadText);
  const std::string report = unread.Report().substr(0, unread.Report().find('\r'));
  watch.Failed(unread);
  EXPECT_EQ(host.titles, (std::vector<std::string>{
                             "folio - bike - page file \"6\" not found in bike/",
                             "folio - bike",
                             "folio - bike - " + report,
                         }));
  EXPECT_EQ(err.str(), "folio: page file \"6\" not found in bike/\nfolio: " + report + "\n");
}

// A page that loads with a mistake is named by it in the title while it is
// on screen, and said on standard error once, however often it is shown.
TEST(BookWatchTest, APagesMistakeIsInTheTitleWhileItIsShownAndSaidOnce) {
  RecordingHost host;
  std::ostringstream err;
  BookWatch watch(host, err, [](std::string_view name, std::string_view bytes) {
    return bytes.find('\n') != std::string_view::npos && bytes.find('\r') == std::string_view::npos
               ? std::string(name) + ":1:1: error: LF"
               : std::string();
  });
  OpenedBook book = FolderBook("/books/bike");
  auto* files = static_cast<MemoryBookFiles*>(book.files.get());
  files->Put("1", "* 10/10/one\n");
  watch.Follow(book);
  for (const char* shown : {"0", "1", "1", "0", "1"}) {
    watch.Loaded();
    watch.Shown(shown);
  }
  files->Put("1", "* 10/10/one\r\n");
  watch.Shown("1");
  EXPECT_EQ(host.titles, (std::vector<std::string>{
                             "folio - bike - 1:1:1: error: LF",
                             "folio - bike",
                             "folio - bike - 1:1:1: error: LF",
                             "folio - bike",
                         }));
  EXPECT_EQ(err.str(), "folio: 1:1:1: error: LF\n");
}

TEST(BookWatchTest, EachBookDroppedOntoTheWindowIsWatchedInTurn) {
  TempDir first;
  TempDir second;
  TempDir state;
  WriteTestBook(first.Path());
  WriteTestBook(second.Path());
  MemoryModuleLoader modules;
  auto host = RecordingHost::Reader({DropBook{second.Path()}, Key::Char('n')});
  std::ostringstream out;
  std::ostringstream err;
  BookWatch watch(host, err);
  OpenedBook book = OpenCheckedBook(first.Path(), state.Path(), modules);
  watch.Follow(book);
  MemoryPrinter printer;
  const int status = RunWindowSession(
      host, std::move(book), BookChoice{first.Path(), std::nullopt, false}, printer, {},
      WindowSessionPlaces{state.Path(), std::nullopt, nullptr, &watch, {}, false}, modules, out,
      err);
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(host.watched_folders, (std::vector<fs::path>{first.Path(), second.Path()}));
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace folio::testing
