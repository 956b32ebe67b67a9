// Books in a window one after another: the start screen when there is none,
// each book dropped onto the window opened in turn, the page of the book
// left kept as on quitting. The window is a fake one whose reader presses
// keys and drops books.

#include "sessions/window_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "books/archive_module.h"
#include "books/book_shelf.h"
#include "pc/key.h"
#include "pc/memory_book_files.h"
#include "pc/memory_module_loader.h"
#include "pc/memory_printer.h"
#include "sessions/checked_book.h"
#include "sessions/reading_shelf.h"
#include "sessions/start_screen.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"
#include "support/sample_book_copies.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

struct Session {
  int status = -1;
  std::string out;
  std::string err;
};

// The archive module, linked into the tests.
MemoryModuleLoader ArchiveModuleLinkedIn() {
  MemoryModuleLoader modules;
  modules.Add(ArchiveModule::kModule, ArchiveModule::kEntry,
              reinterpret_cast<void*>(&folio_archive_module));
  return modules;
}

Session RunSession(RecordingHost& host, const fs::path& book, const fs::path& state,
                   ModuleLoader& modules,
                   const std::optional<fs::path>& sample_book = std::nullopt) {
  OpenedBook opened;
  if (!book.empty()) {
    opened = OpenCheckedBook(book, state, modules);
    EXPECT_TRUE(opened.files) << opened.error;
  }
  MemoryPrinter printer;
  std::ostringstream out;
  std::ostringstream err;
  Session session;
  session.status = RunWindowSession(
      host, std::move(opened), BookChoice{book, std::nullopt, false}, printer, {},
      WindowSessionPlaces{state, sample_book, nullptr, nullptr, {}, false}, modules, out, err);
  session.out = out.str();
  session.err = err.str();
  return session;
}

Session RunSession(RecordingHost& host, const fs::path& book, const fs::path& state) {
  MemoryModuleLoader modules = ArchiveModuleLinkedIn();
  return RunSession(host, book, state, modules);
}

class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteTestBook(first_.Path());
    WriteTestBook(second_.Path());
  }
  std::string SecondTitle() const { return "folio - " + second_.Path().filename().string(); }

  TempDir first_;
  TempDir second_;
  TempDir state_;
};

TEST_F(WindowSessionTest, ADroppedBookKeepsThePageLeftAndStartsTheViewerAfresh) {
  auto host = RecordingHost::Reader({kDownArrow, kDownArrow, DropBook{second_.Path()}, kDownArrow});
  const Session session = RunSession(host, first_.Path(), state_.Path());
  EXPECT_EQ(session.status, 0) << session.err;
  EXPECT_EQ(first_.Read("resume"), "2\r\n");
  // Page 0 again, then one page on: nothing of the first book's state stays.
  EXPECT_EQ(second_.Read("resume"), "1\r\n");
  EXPECT_EQ(host.titles, std::vector<std::string>{SecondTitle()});
  EXPECT_EQ(session.out, "");
  EXPECT_EQ(session.err, "");
}

// A dropped archive is read by the archive module, which is loaded only
// then; without it, the start screen says so and the next drop opens.
TEST_F(WindowSessionTest, ADroppedArchiveIsReadByTheArchiveModuleLoadedOnlyThen) {
  TempDir dropped;
  Shell(second_.Path(), "zip -q " + (dropped / "book.zip").string() + " *");
  MemoryModuleLoader modules = ArchiveModuleLinkedIn();
  auto host = RecordingHost::Reader({kDownArrow, DropBook{dropped / "book.zip"}, kDownArrow, kDownArrow});
  const Session session = RunSession(host, first_.Path(), state_.Path(), modules);
  EXPECT_EQ(session.status, 0) << session.err;
  EXPECT_EQ(host.titles, std::vector<std::string>{"folio - book.zip"});
  EXPECT_EQ(modules.Asked(), std::vector<std::string>{"folio-archive"});
  EXPECT_FALSE(fs::is_empty(state_.Path())) << "the archive's position is kept";
}

TEST_F(WindowSessionTest, WithoutTheArchiveModuleADroppedArchiveIsRefusedOnTheStartScreen) {
  TempDir dropped;
  Shell(second_.Path(), "zip -q " + (dropped / "book.zip").string() + " *");
  MemoryModuleLoader no_modules;
  auto host = RecordingHost::Reader(
      {kDownArrow, DropBook{dropped / "book.zip"}, DropBook{second_.Path()}, kDownArrow, kDownArrow});
  const Session session = RunSession(host, first_.Path(), state_.Path(), no_modules);
  EXPECT_EQ(session.status, 0) << session.err;
  EXPECT_EQ(host.titles, (std::vector<std::string>{"folio", SecondTitle()}));
  EXPECT_EQ(second_.Read("resume"), "2\r\n");
  ASSERT_EQ(host.text_screens.size(), 1u);
  const std::string& screen = host.text_screens.front();
  for (const char* words : {"book.zip", "loaded", "folio-archive.so:"})
    EXPECT_NE(screen.find(words), std::string::npos) << words << " in\n" << screen;
  EXPECT_TRUE(fs::is_empty(state_.Path()));
}

// Things dropped that are no book: the start screen says why, and the next
// drop is opened.
struct NotABook {
  const char* name;
  const char* file;   // made in the folder dropped, or the file dropped itself
  const char* bytes;  // of that file
  bool drop_file;     // drop the file rather than its folder
  const char* shown;  // the start screen's words for it
};

class NotABookTest : public WindowSessionTest, public ::testing::WithParamInterface<NotABook> {};

TEST_P(NotABookTest, TheStartScreenSaysWhyAndTheNextDropOpens) {
  const NotABook& thing = GetParam();
  TempDir dropped;
  dropped.Write(thing.file, thing.bytes);
  const fs::path path = thing.drop_file ? dropped / thing.file : dropped.Path();
  // Dropped while reading, and again on the start screen it leads to.
  auto host = RecordingHost::Reader(
      {kDownArrow, DropBook{path}, DropBook{path}, DropBook{second_.Path()}, kDownArrow, kDownArrow, kDownArrow});
  const Session session = RunSession(host, first_.Path(), state_.Path());
  EXPECT_EQ(session.status, 0) << session.err;
  EXPECT_EQ(first_.Read("resume"), "1\r\n");
  EXPECT_EQ(second_.Read("resume"), "3\r\n");
  EXPECT_EQ(host.titles, (std::vector<std::string>{"folio", "folio", SecondTitle()}));
  ASSERT_EQ(host.text_screens.size(), 2u);
  for (const std::string& screen : host.text_screens) {
    EXPECT_NE(screen.find("No book is open."), std::string::npos) << screen;
    EXPECT_NE(screen.find(thing.shown), std::string::npos) << screen;
    EXPECT_NE(screen.find(path.filename().string()), std::string::npos) << screen;
  }
  EXPECT_TRUE(fs::is_empty(state_.Path()));
}

INSTANTIATE_TEST_SUITE_P(Dropped, NotABookTest,
                         ::testing::Values(NotABook{"a_folder_of_other_files", "readme.txt",
                                                    "hello", false, "no book in"},
                                           NotABook{"a_text_file", "notes.txt", "hello", true,
                                                    "no book in"},
                                           NotABook{"a_corrupt_archive", "book.zip",
                                                    "PK\x03\x04 not really", true, "book.zip"}),
                         NameField{});

// The start screen, with no book given, ends the way the viewer would.
struct StartScreenEnding {
  const char* name;
  std::vector<ReaderAction> actions;
  int status;
};

class StartScreenTest : public ::testing::TestWithParam<StartScreenEnding> {};

TEST_P(StartScreenTest, EndsTheRunWithNothingWritten) {
  const StartScreenEnding& ending = GetParam();
  TempDir state;
  auto host = RecordingHost::Reader({ending.actions.begin(), ending.actions.end()});
  const Session session = RunSession(host, {}, state.Path());
  EXPECT_EQ(session.status, ending.status);
  EXPECT_EQ(session.out, "");
  EXPECT_EQ(session.err, "");
  EXPECT_TRUE(host.titles.empty());
  EXPECT_TRUE(fs::is_empty(state.Path()));
  ASSERT_FALSE(host.text_screens.empty());
  EXPECT_NE(host.text_screens.front().find("folio BOOK"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Keys, StartScreenTest,
                         ::testing::Values(StartScreenEnding{"esc", {Key::Char(kEscKey)}, 0},
                                           StartScreenEnding{
                                               "other_keys_then_esc",
                                               {Key::Char('x'), kDownArrow, Key::Char(kEnterKey),
                                                Key::Char(kEscKey)},
                                               0},
                                           StartScreenEnding{"ctrl_break", {Key::Break()}, 255},
                                           StartScreenEnding{"window_closed", {}, 0}),
                         NameField{});

TEST_F(WindowSessionTest, EnterOnTheStartScreenOpensTheInstalledSampleBook) {
  TempDir state;
  auto host = RecordingHost::Reader({Key::Char('x'), Key::Char(kEnterKey), kDownArrow, kDownArrow});
  MemoryModuleLoader modules;
  const Session session = RunSession(host, {}, state.Path(), modules, first_.Path());
  EXPECT_EQ(session.status, 0) << session.err;
  // Read where it is installed, never written there: its page is kept in
  // the reader's state folder.
  EXPECT_FALSE(first_.Exists("resume"));
  const auto kept = FolderContents(state.Path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].first.ends_with("/resume")) << kept[0].first;
  EXPECT_EQ(kept[0].second, "2\r\n");
  EXPECT_EQ(host.titles, std::vector<std::string>{"folio - " + first_.Path().filename().string()});
  ASSERT_EQ(host.text_screens.size(), 2u);  // before the x, and before Enter
  for (const std::string& screen : host.text_screens)
    EXPECT_NE(screen.find("Enter to read the sample book"), std::string::npos) << screen;
}

TEST(StartScreenWords, OfferTheSampleBookOnlyWhenOneIsInstalled) {
  for (const bool sample_book : {false, true}) {
    TextConsole console;
    WriteStartScreen("", sample_book, console);
    std::string screen;
    for (int row = 1; row <= TextConsole::kRows; ++row) screen += console.RowText(row) + "\n";
    EXPECT_EQ(screen.find("sample book") != std::string::npos, sample_book) << screen;
  }
}

}  // namespace
}  // namespace folio::testing

namespace folio::testing {
namespace {

Session RunShelfSession(RecordingHost& host, const fs::path& book, const fs::path& state,
                        BookFiles& shelf) {
  MemoryModuleLoader modules = ArchiveModuleLinkedIn();
  OpenedBook opened;
  if (!book.empty()) opened = OpenCheckedBook(book, state, modules);
  MemoryPrinter printer;
  std::ostringstream out;
  std::ostringstream err;
  Session session;
  session.status = RunWindowSession(
      host, std::move(opened), BookChoice{book, std::nullopt, false}, printer, {},
      WindowSessionPlaces{state, std::nullopt, &shelf, nullptr, {}, false}, modules, out, err);
  session.out = out.str();
  session.err = err.str();
  return session;
}

// Each book left goes first on the shelf with its page; the start screen
// lists the shelf, and Enter on a book goes back to its page as R does.
TEST_F(WindowSessionTest, TheShelfListsTheBooksLeftAndReopensOneAtItsPage) {
  MemoryBookFiles shelf;
  auto reading =
      RecordingHost::Reader({kDownArrow, kDownArrow, DropBook{second_.Path()}, kDownArrow, Key::Char(kEscKey)});
  ASSERT_EQ(RunShelfSession(reading, first_.Path(), state_.Path(), shelf).status, 0);
  const std::vector<ShelfBook> books = LoadShelf(shelf);
  EXPECT_EQ(books, (std::vector<ShelfBook>{{second_.Path().string(), "", 1},
                                           {first_.Path().string(), "", 2}}));

  // The second book on the list: its page 2, then one on.
  auto returning = RecordingHost::Reader({kDownArrow, Key::Char(kEnterKey), kDownArrow, Key::Char(kEscKey)});
  const Session session = RunShelfSession(returning, {}, state_.Path(), shelf);
  EXPECT_EQ(session.status, 0) << session.err;
  EXPECT_EQ(first_.Read("resume"), "3\r\n");
  ASSERT_FALSE(returning.text_screens.empty());
  const std::string& screen = returning.text_screens.front();
  EXPECT_NE(screen.find(first_.Path().filename().string() + ", page 2"), std::string::npos)
      << screen;
  EXPECT_LT(screen.find(second_.Path().filename().string()),
            screen.find(first_.Path().filename().string()))
      << screen;
  EXPECT_EQ(LoadShelf(shelf).front(), (ShelfBook{first_.Path().string(), "", 3}));
}

// A shelf file damaged or written by anyone is read for what it holds.
TEST_F(WindowSessionTest, AShelfOfUnreadableLinesListsNothingAndTheRunGoesOn) {
  MemoryBookFiles shelf;
  ASSERT_EQ(shelf.ReplaceWhole(kShelfFileName, "folio shelf 1\n\x01\x02 junk\n3\t\trelative\n"), 0);
  auto host = RecordingHost::Reader({Key::Char(kEnterKey), Key::Char(kEscKey)});
  EXPECT_EQ(RunShelfSession(host, {}, state_.Path(), shelf).status, 0);
  ASSERT_EQ(host.text_screens.size(), 2u);
  EXPECT_EQ(host.text_screens.front().find("relative"), std::string::npos);
}

}  // namespace
}  // namespace folio::testing
