// The book's files behind their door: what every implementation promises,
// then what only the folder on disk has to get right.

#include "platform/book_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/folder_book_files.h"
#include "platform/memory_book_files.h"
#include "platform/runtime_error.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::TempDir;

// One implementation with a way to put a file or a folder where the viewer
// will look.
class Book {
 public:
  // The virtual destructor lets the unique_ptr<Book> that BookKind::make returns destroy a
  // FolderBook or MemoryBook together with its members.
  virtual ~Book() = default;
  // The reference belongs to the Book, so it stays valid only while that Book lives.
  virtual BookFiles& Files() = 0;
  virtual void Put(std::string_view name, std::string_view bytes) = 0;
  virtual void PutFolder(std::string_view name) = 0;
};

// Writes files into its own temporary folder, and FolderBookFiles reads from that same folder.
class FolderBook : public Book {
 public:
  BookFiles& Files() override { return files_; }
  void Put(std::string_view name, std::string_view bytes) override { dir_.Write(name, bytes); }
  void PutFolder(std::string_view name) override { std::filesystem::create_directory(dir_ / name); }

 private:
  // dir_ is declared before files_, so it is built first and files_ can take its path; swapping
  // the two would call Path() on a TempDir that is not built yet.
  TempDir dir_;
  FolderBookFiles files_{dir_.Path()};
};

// Put and PutFolder go straight to the same MemoryBookFiles that Files returns, so the setup and
// the reads share one object.
class MemoryBook : public Book {
 public:
  BookFiles& Files() override { return files_; }
  void Put(std::string_view name, std::string_view bytes) override { files_.Put(name, bytes); }
  void PutFolder(std::string_view name) override { files_.PutFolder(name); }

 private:
  MemoryBookFiles files_;
};

// name labels each instantiation of the suite, and make builds a fresh Book for every test so that
// no files carry over between tests.
struct BookKind {
  const char* name;
  std::unique_ptr<Book> (*make)();
};

class BookFilesContract : public ::testing::TestWithParam<BookKind> {
 protected:
  // book_ comes before files_ in declaration order, so the book exists when files_ binds to its
  // Files(); reordering the two would bind files_ through a null pointer.
  std::unique_ptr<Book> book_ = GetParam().make();
  BookFiles& files_ = book_->Files();
};

// Returns 0 when OpenText succeeds and the RunTimeError status when it throws; any other exception
// escapes and fails the test.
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
  // ReadLine strips the CR LF, so the lines come back as "first" and "second" with nothing left
  // after them.
  TextReader reader = files_.OpenText("12", "page file");
  EXPECT_EQ(reader.ReadLine(), "first");
  EXPECT_EQ(reader.ReadLine(), "second");
  EXPECT_TRUE(reader.Eof());
  EXPECT_TRUE(files_.Exists("12"));

  EXPECT_FALSE(files_.Exists("resume"));
  EXPECT_EQ(files_.ReplaceWhole("resume", "7\r\n"), 0);
  // The second call must overwrite the first: the read below expects only "42\r\n", not both
  // contents.
  EXPECT_EQ(files_.ReplaceWhole("resume", "42\r\n"), 0);
  std::string bytes = "stale";
  // bytes starts as "stale" to show that ReadWhole replaces the string instead of adding to it.
  EXPECT_EQ(files_.ReadWhole("resume", bytes), 0);
  EXPECT_EQ(bytes, "42\r\n");
  EXPECT_TRUE(files_.Exists("resume"));
}

TEST_P(BookFilesContract, FailuresComeBackAsDosCodes) {
  book_->Put("plain", "x");
  book_->PutFolder("folder");
  std::string bytes = "stale";
  EXPECT_EQ(files_.ReadWhole("missing", bytes), kErrorFileNotFound);
  // A failed read still empties the output string rather than leaving the old contents in it.
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(OpenStatus(files_, "missing"), kErrorFileNotFound);
  EXPECT_EQ(OpenStatus(files_, "folder"), kErrorAccessDenied);
  // A folder does not count as an existing book file.
  EXPECT_FALSE(files_.Exists("folder"));
  EXPECT_NE(files_.ReplaceWhole("folder", "3\r\n"), 0);
  // Opening again still reports access denied, which shows the failed ReplaceWhole did not turn
  // the folder into a file.
  EXPECT_EQ(OpenStatus(files_, "folder"), kErrorAccessDenied);
}

TEST_P(BookFilesContract, OnlyPlainNamesAreReached) {
  book_->Put("plain", "x");
  // "plain" exists, yet none of these reach it: the parent and current folder prefixes, the empty
  // name, "." and "..", both kinds of slash, and a six-byte name that ends in a NUL after "plain".
  // All must report file not found, and ReplaceWhole must create nothing.
  const std::string_view names[] = {"../plain", "./plain", "",     ".",
                                    "..",       "a/b",     "a\\b", std::string_view("plain\0", 6)};
  for (std::string_view name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(OpenStatus(files_, name), kErrorFileNotFound);
    EXPECT_FALSE(files_.Exists(name));
    EXPECT_EQ(files_.ReplaceWhole(name, "x"), kErrorFileNotFound);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BookFilesContract,
    ::testing::Values(
        BookKind{"folder", [] { return std::unique_ptr<Book>(std::make_unique<FolderBook>()); }},
        BookKind{"memory", [] { return std::unique_ptr<Book>(std::make_unique<MemoryBook>()); }}),
    testing::NameField());

// Behaves like OpenStatus, but is used by the folder-only tests below.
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
  // One entry means the replace left only "resume" behind, with no temporary file beside it.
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
  // The replace must fail without removing the folder, so the file inside it keeps its contents.
  EXPECT_NE(folder.ReplaceWhole("resume", "3\r\n"), 0);
  EXPECT_EQ(book.Read("resume/inside"), "kept");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(book.Path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST(FolderBookFilesTest, ReplaceWholeInAMissingFolderFails) {
  TempDir book;
  FolderBookFiles folder(book / "gone");
  EXPECT_NE(folder.ReplaceWhole("resume", "3\r\n"), 0);
  // The failed replace must not create the missing book folder.
  EXPECT_FALSE(book.Exists("gone"));
}

}  // namespace
}  // namespace folio
