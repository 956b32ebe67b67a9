// The book's files behind their door: what every implementation promises,
// then what only the folder on disk has to get right.

#include "pc/book_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "books/folder_book_files.h"
#include "pc/memory_book_files.h"
#include "pc/runtime_error.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::TempDir;

// One implementation with a way to put a file or a folder where the viewer
// will look.
class Book {
 public:
  // Books are deleted through unique_ptr<Book>, so the destructor is virtual.
  virtual ~Book() = default;
  virtual BookFiles& Files() = 0;
  virtual void Put(std::string_view name, std::string_view bytes) = 0;
  virtual void PutFolder(std::string_view name) = 0;
};

// A real folder: a TempDir with FolderBookFiles over it.
class FolderBook : public Book {
 public:
  BookFiles& Files() override { return files_; }
  void Put(std::string_view name, std::string_view bytes) override { dir_.Write(name, bytes); }
  void PutFolder(std::string_view name) override { std::filesystem::create_directory(dir_ / name); }

 private:
  TempDir dir_;
  // Declared after dir_, so the folder exists when this is built from its path.
  FolderBookFiles files_{dir_.Path()};
};

class MemoryBook : public Book {
 public:
  BookFiles& Files() override { return files_; }
  void Put(std::string_view name, std::string_view bytes) override { files_.Put(name, bytes); }
  void PutFolder(std::string_view name) override { files_.PutFolder(name); }

 private:
  MemoryBookFiles files_;
};

struct BookKind {
  const char* name;
  // Called once for each test, so each test starts with an empty book.
  std::unique_ptr<Book> (*make)();
};

class BookFilesContract : public ::testing::TestWithParam<BookKind> {
 protected:
  std::unique_ptr<Book> book_ = GetParam().make();
  // Declared after book_, so it binds to the book that was just made.
  BookFiles& files_ = book_->Files();
};

// 0 when the open succeeds, otherwise the status of the RunTimeError.
int OpenStatus(const BookFiles& files, std::string_view name) {
  try {
    files.OpenText(name, "page file");
  } catch (const RunTimeError& error) {
    return error.Status();
  }
  return 0;
}

TEST_P(BookFilesContract, ReadsWhatWasPutOrReplaced) {
  book_->Put("12", "first\r\nsecond\r\n");
  // Lines come back without their CR LF, and Eof is true after the last one.
  TextReader reader = files_.OpenText("12", "page file");
  EXPECT_EQ(reader.ReadLine(), "first");
  EXPECT_EQ(reader.ReadLine(), "second");
  EXPECT_TRUE(reader.Eof());
  EXPECT_TRUE(files_.Exists("12"));

  EXPECT_FALSE(files_.Exists("resume"));
  // ReplaceWhole creates a missing file and returns 0, then overwrites it whole.
  EXPECT_EQ(files_.ReplaceWhole("resume", "7\r\n"), 0);
  EXPECT_EQ(files_.ReplaceWhole("resume", "42\r\n"), 0);
  // Filled beforehand, so the check shows that ReadWhole replaces the string rather than appending
  // to it.
  std::string bytes = "stale";
  EXPECT_EQ(files_.ReadWhole("resume", bytes), 0);
  EXPECT_EQ(bytes, "42\r\n");
  EXPECT_TRUE(files_.Exists("resume"));
}

TEST_P(BookFilesContract, FailuresComeBackAsDosCodes) {
  book_->Put("plain", "x");
  book_->PutFolder("folder");
  std::string bytes = "stale";
  // A failed read empties the output and returns the DOS code.
  EXPECT_EQ(files_.ReadWhole("missing", bytes), kErrorFileNotFound);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(OpenStatus(files_, "missing"), kErrorFileNotFound);
  // A folder under the name is access denied, not not found, and Exists still says false.
  EXPECT_EQ(OpenStatus(files_, "folder"), kErrorAccessDenied);
  EXPECT_FALSE(files_.Exists("folder"));
  // Replacing a folder fails and leaves it a folder, as the repeated open shows.
  EXPECT_NE(files_.ReplaceWhole("folder", "3\r\n"), 0);
  EXPECT_EQ(OpenStatus(files_, "folder"), kErrorAccessDenied);
}

TEST_P(BookFilesContract, ReadStartStopsWhereAsked) {
  book_->Put("resume", "12\r\n" + std::string(10000, 'x'));
  std::string bytes;
  // Asked for 6 bytes, ReadStart gives just the first 6 of the 10004.
  EXPECT_EQ(files_.ReadStart("resume", bytes, 6).code, 0);
  EXPECT_EQ(bytes, "12\r\nxx");
  EXPECT_EQ(files_.ReadStart("missing", bytes, 6).code, kErrorFileNotFound);
  EXPECT_EQ(bytes, "");
}

TEST_P(BookFilesContract, OnlyPlainNamesAreReached) {
  book_->Put("plain", "x");
  // Up and current-folder paths, separators of either kind, dot names, the empty name and "plain"
  // with a NUL after it all miss, though "plain" exists.
  const std::string_view names[] = {"../plain", "./plain", "",     ".",
                                    "..",       "a/b",     "a\\b", std::string_view("plain\0", 6)};
  for (std::string_view name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(OpenStatus(files_, name), kErrorFileNotFound);
    EXPECT_FALSE(files_.Exists(name));
    EXPECT_EQ(files_.ReplaceWhole(name, "x"), kErrorFileNotFound);
  }
}

// As DOS did: an exact name wins, otherwise the one name equal ignoring
// case; two such names and no exact one open nothing.
TEST_P(BookFilesContract, NamesAreFoundWhateverTheirCase) {
  // HELP exists only in capitals, goto and GOTO both exist, and Parts and PARTS both match
  // "parts".
  book_->Put("HELP", "upper help\r\n");
  book_->Put("goto", "lower goto\r\n");
  book_->Put("GOTO", "upper goto\r\n");
  book_->Put("Parts", "one");
  book_->Put("PARTS", "other");
  book_->Put("Resume", "4\r\n");
  EXPECT_EQ(files_.OpenText("help", "page file").ReadLine(), "upper help");
  EXPECT_EQ(files_.OpenText("Help", "page file").ReadLine(), "upper help");
  EXPECT_EQ(files_.OpenText("goto", "page file").ReadLine(), "lower goto");
  EXPECT_EQ(files_.OpenText("GOTO", "page file").ReadLine(), "upper goto");
  EXPECT_TRUE(files_.Exists("help"));
  // Two names match ignoring case and neither exactly, so nothing is found.
  EXPECT_EQ(OpenStatus(files_, "parts"), kErrorFileNotFound);
  EXPECT_FALSE(files_.Exists("parts"));

  // Replaced under the name the file has; a new file under the name given.
  EXPECT_EQ(files_.ReplaceWhole("resume", "9\r\n"), 0);
  EXPECT_EQ(files_.ReplaceWhole("spokes", "new"), 0);
  std::string bytes;
  // RESUME finds the file still stored as Resume.
  EXPECT_EQ(files_.ReadWhole("RESUME", bytes), 0);
  EXPECT_EQ(bytes, "9\r\n");
  std::vector<std::string> names = files_.Names();
  // Sorted so the comparison doesn't depend on the order Names lists them in.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"GOTO", "HELP", "PARTS", "Parts", "Resume", "goto",
                                             "spokes"}));
}

// The cause text of the RunTimeError, or "no error" when the open succeeded.
std::string OpenCause(const BookFiles& files, std::string_view name, std::string_view kind) {
  try {
    files.OpenText(name, kind);
  } catch (const RunTimeError& error) {
    return error.Cause();
  }
  return "no error";
}

TEST_P(BookFilesContract, AFailedOpenNamesTheFileAndTheBookInItsCause) {
  book_->PutFolder("parts");
  // The cause names the kind, the file in quotes and Where().
  EXPECT_EQ(OpenCause(files_, "6", "page file"), "page file \"6\" not found in " + files_.Where());
  // The folder "parts" is found for "PARTS", and the cause quotes the name as asked, with the
  // system's reason.
  EXPECT_EQ(OpenCause(files_, "PARTS", "chart file"),
            "chart file \"PARTS\" in " + files_.Where() + " cannot be read: Is a directory");
  EXPECT_FALSE(files_.Where().empty());
}

// Every contract test runs against both the folder book and the memory book.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BookFilesContract,
    ::testing::Values(
        BookKind{"folder", [] { return std::unique_ptr<Book>(std::make_unique<FolderBook>()); }},
        BookKind{"memory", [] { return std::unique_ptr<Book>(std::make_unique<MemoryBook>()); }}),
    testing::NameField());

// The status of the failed open, 0 if it opened.
int OpenFailure(const BookFiles& folder, std::string_view name) {
  try {
    folder.OpenText(name, "page file");
  } catch (const RunTimeError& error) {
    return error.Status();
  }
  return 0;
}

TEST(FolderBookFilesTest, OpenTextReadsFromTheBookFolder) {
  TempDir book;
  book.Write("12", "first\r\nsecond\r\n");
  TextReader reader = FolderBookFiles(book.Path()).OpenText("12", "page file");
  EXPECT_EQ(reader.ReadLine(), "first");
  EXPECT_EQ(reader.ReadLine(), "second");
  EXPECT_TRUE(reader.Eof());
}

TEST(FolderBookFilesTest, OpenTextFailuresAreRunTimeErrors) {
  TempDir book;
  book.Write("plain", "x");
  std::filesystem::create_directory(book / "folder");
  FolderBookFiles folder(book.Path());
  EXPECT_EQ(OpenFailure(folder, "missing"), kErrorFileNotFound);
  EXPECT_EQ(OpenFailure(folder, "folder"), kErrorAccessDenied);
  // Only plain names: nothing outside the book is reachable.
  EXPECT_EQ(OpenFailure(folder, "../plain"), kErrorFileNotFound);
  EXPECT_EQ(OpenFailure(folder, ""), kErrorFileNotFound);
  // A book "folder" that is a file: the path is not found.
  EXPECT_EQ(OpenFailure(FolderBookFiles(book / "plain"), "x"), kErrorPathNotFound);
}

TEST(FolderBookFilesTest, ReadWholeReturnsTheDosCode) {
  TempDir book;
  book.Write("resume", "12\r\n");
  FolderBookFiles folder(book.Path());
  std::string bytes = "stale";
  EXPECT_EQ(folder.ReadWhole("resume", bytes), 0);
  EXPECT_EQ(bytes, "12\r\n");
  EXPECT_EQ(folder.ReadWhole("missing", bytes), kErrorFileNotFound);
  EXPECT_EQ(bytes, "");
}

TEST(FolderBookFilesTest, ReplaceWholeSwapsTheContentsAndLeavesNoTemporary) {
  TempDir book;
  FolderBookFiles folder(book.Path());
  EXPECT_EQ(folder.ReplaceWhole("resume", "7\r\n"), 0);
  EXPECT_EQ(book.Read("resume"), "7\r\n");
  EXPECT_EQ(folder.ReplaceWhole("resume", "42\r\n"), 0);
  EXPECT_EQ(book.Read("resume"), "42\r\n");
  int files = 0;
  // Counts the folder's entries: only resume, with no temporary left beside it.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(book.Path())) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(FolderBookFilesTest, ReplaceWholeOfAFolderFailsAndTouchesNothing) {
  TempDir book;
  std::filesystem::create_directory(book / "resume");
  book.Write("resume/inside", "kept");
  FolderBookFiles folder(book.Path());
  EXPECT_NE(folder.ReplaceWhole("resume", "3\r\n"), 0);
  EXPECT_EQ(book.Read("resume/inside"), "kept");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(book.Path())) {
    ++entries;
  }
  // The folder and its file stay, and nothing else is created: one entry.
  EXPECT_EQ(entries, 1);
}

TEST(FolderBookFilesTest, ReplaceWholeInAMissingFolderFails) {
  TempDir book;
  FolderBookFiles folder(book / "gone");
  EXPECT_NE(folder.ReplaceWhole("resume", "3\r\n"), 0);
  // The failure doesn't create the missing book folder.
  EXPECT_FALSE(book.Exists("gone"));
}

}  // namespace
}  // namespace folio

namespace folio {
namespace {

// The cause in words of a failed open of `name`.
std::string OpenCause(const BookFiles& folder, std::string_view name) {
  // Overload used by the folder test below; returns "opened" when nothing is thrown.
  try {
    folder.OpenText(name, "page file");
  } catch (const RunTimeError& error) {
    return error.Cause();
  }
  return "opened";
}

TEST(FolderBookFilesTest, OnlyTheBooksOwnRegularFilesAreRead) {
  TempDir dir;
  std::filesystem::create_directory(dir / "book");
  testing::WriteFileBytes(dir / "book" / "2", "two\r\n");
  testing::WriteFileBytes(dir / "secret", "secret\r\n");
  // One link stays inside the book, one leads up out of it, and one is absolute to a device.
  std::filesystem::create_symlink("2", dir / "book" / "inside");
  std::filesystem::create_symlink("../secret", dir / "book" / "outside");
  std::filesystem::create_symlink("/dev/zero", dir / "book" / "zero");
  ASSERT_EQ(::mkfifo((dir / "book" / "pipe").c_str(), 0644), 0);
  testing::WriteFileBytes(dir / "book" / "huge", "");
  // One byte past kBookFileLimit, filled with zero bytes by resize_file.
  std::filesystem::resize_file(dir / "book" / "huge", kBookFileLimit + 1);
  // The second argument is the text Where gives, which the causes quote.
  const FolderBookFiles book(dir / "book", "book/");

  std::string bytes;
  // A link that stays inside the book reads as its target.
  EXPECT_EQ(book.Read("inside", bytes).code, 0);
  EXPECT_EQ(bytes, "two\r\n");
  EXPECT_TRUE(book.Exists("inside"));
  // A link out of the book is a missing file, whatever it leads to.
  for (const char* name : {"outside", "zero"}) {
    EXPECT_EQ(book.Read(name, bytes).code, kErrorFileNotFound) << name;
    EXPECT_FALSE(book.Exists(name)) << name;
    EXPECT_EQ(OpenCause(book, name), std::string("page file \"") + name +
                                         "\" not found in book/ (it is a link that leads out of "
                                         "the book)");
  }
  // A pipe is refused at once, never waited on; a file past the bound is
  // refused unread.
  EXPECT_EQ(book.Read("pipe", bytes).code, kErrorAccessDenied);
  EXPECT_NE(OpenCause(book, "pipe").find("it is not a regular file"), std::string::npos);
  EXPECT_EQ(book.Read("huge", bytes).code, kErrorAccessDenied);
  EXPECT_EQ(bytes, "");
  EXPECT_NE(OpenCause(book, "huge").find("more than the 64 MB a book file may"), std::string::npos);
  // ReadStart still reads the start of an oversized file: 16 zero bytes.
  EXPECT_EQ(book.ReadStart("huge", bytes, 16).code, 0);
  EXPECT_EQ(bytes, std::string(16, '\0'));
}

}  // namespace
}  // namespace folio
