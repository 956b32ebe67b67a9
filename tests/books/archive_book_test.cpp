// The archive logic that needs no archive library: which names are archives,
// which entry paths stay inside the book, which folder is the book, the
// byte budget, the contents hash and the state folder's resume file.

#include "books/archive_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/book_hash.h"
#include "books/state_resume_files.h"
#include "pc/memory_book_files.h"
#include "pc/runtime_error.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using Parts = std::vector<std::string>;
using namespace std::string_view_literals;

TEST(ArchiveSuffix, KnownSuffixesInAnyCaseOnly) {
  for (const char* yes :
       {"b.zip", "B.ZIP", "x/b.lzh", "b.LHA", "b.7z", "b.tar", "b.Tar.Gz", "b.TGZ", "b.iso"})
    EXPECT_TRUE(HasArchiveSuffix(yes)) << yes;
  for (const char* no : {"b", ".zip", "b.gz", "b.zip/", "b.rar", "bzip", "b.img", "b.tar.xz"})
    EXPECT_FALSE(HasArchiveSuffix(no)) << no;
  for (const char* yes : {"b.img", "B.IMG", "x/b.ima", "b.Ima"})
    EXPECT_TRUE(HasDiskImageSuffix(yes)) << yes;
  for (const char* no : {"b", ".img", "b.im", "b.img/", "b.zip", "bimg", "b.img.gz", "b.vfd"})
    EXPECT_FALSE(HasDiskImageSuffix(no)) << no;
}

// Each archive is read as the one kind its suffix names, nothing else.
TEST(ArchiveSuffix, NamesTheOneKindTheArchiveIsReadAs) {
  struct Case {
    const char* name;
    std::optional<ArchiveKind> kind;
  };
  const Case cases[] = {
      {"b.zip", ArchiveKind::kZip},       {"B.ZIP", ArchiveKind::kZip},
      {"b.lzh", ArchiveKind::kLha},       {"b.LHA", ArchiveKind::kLha},
      {"b.7z", ArchiveKind::kSevenZip},   {"b.tar", ArchiveKind::kTar},
      {"b.Tar.Gz", ArchiveKind::kTarGz},  {"b.tgz", ArchiveKind::kTarGz},
      {"x.tar/b.iso", ArchiveKind::kIso}, {"b.gz", std::nullopt},
      {"b.zip.tar", ArchiveKind::kTar},   {"b.tar.xz", std::nullopt},
      {".tar.gz", std::nullopt},  // a suffix alone names no file
  };
  for (const Case& c : cases) EXPECT_EQ(ArchiveKindOf(c.name), c.kind) << c.name;
}

TEST(ArchivePath, StaysInsideTheBookOrIsRefused) {
  struct Case {
    const char* path;
    std::optional<Parts> parts;
  };
  const Case cases[] = {
      {"0", Parts{"0"}},
      {"./book/0", Parts{"book", "0"}},
      {"book//help", Parts{"book", "help"}},
      {"book/./x/", Parts{"book", "x"}},
      {"..", std::nullopt},
      {"../x", std::nullopt},
      {"book/../../x", std::nullopt},
      {"book/..", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"c:\\x", std::nullopt},
      {"..\\x", std::nullopt},
      {"", std::nullopt},
      {"./", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeArchivePath(c.path), c.parts) << c.path;
  EXPECT_EQ(SafeArchivePath(std::string("a\0b", 3)), std::nullopt);
}

TEST(ArchiveRootChoice, TheOneFolderHoldingPageZero) {
  struct Case {
    std::vector<Parts> files;
    const char* folder;
    const char* error;
  };
  const Case cases[] = {
      {{{"0"}, {"help"}, {"extra", "0x"}}, "", ""},
      {{{"readme"}, {"b", "0"}, {"b", "help"}}, "b", ""},
      {{{"x", "y", "0"}}, "x/y", ""},
      {{{"help"}}, "", ""},  // no page 0: the root, to be found wanting later
      {{{"a", "0"}, {"b", "0"}}, "", "holds two books, in \"a/\" and \"b/\""},
      {{{"b", "0"}, {"0"}, {"c", "0"}}, "", "holds two books, in the archive's root and \"b/\""},
      {{{"a", "0"}, {"a", "0"}}, "a", ""},  // the same entry twice is one book
      // Names from the archive cannot break the message's line.
      {{{"a\nb", "0"}, {"c\x1b[2J", "0"}}, "", "holds two books, in \"a?b/\" and \"c?[2J/\""},
  };
  for (const Case& c : cases) {
    const ArchiveRoot root = ChooseArchiveRoot(c.files);
    EXPECT_EQ(root.error, c.error);
    EXPECT_EQ(root.folder, c.folder);
  }
  EXPECT_EQ(NameInFolder({"b", "0"}, "b"), "0");
  EXPECT_EQ(NameInFolder({"0"}, ""), "0");
  EXPECT_EQ(NameInFolder({"b", "c", "0"}, "b"), std::nullopt);
  EXPECT_EQ(NameInFolder({"0"}, "b"), std::nullopt);
  EXPECT_EQ(NameInFolder({"b", "c", "help"}, "b/c"), "help");
  // The folder's name must match part for part, not as a prefix.
  for (const char* folder : {"b/", "b/c/", "b/cd", "bc", "b", "b/c/d", "/b/c", "b//c"})
    EXPECT_EQ(NameInFolder({"b", "c", "0"}, folder), std::nullopt) << folder;
  EXPECT_EQ(NameInFolder({"bc", "0"}, "b"), std::nullopt);
  EXPECT_EQ(NameInFolder({}, ""), std::nullopt);
}

// Of several books, the reader picks one by its folder; the folders are
// handed back to choose from whenever none is picked.
TEST(ArchiveRootChoice, OneOfSeveralBooksIsChosenByItsFolder) {
  const std::vector<Parts> three{{"b", "0"}, {"0"}, {"a", "0"}, {"a", "help"}};
  const std::vector<std::string> all{"", "a", "b"};
  struct Case {
    std::optional<std::string> chosen;
    const char* folder;
    const char* error;
    std::vector<std::string> books;
  };
  const Case cases[] = {
      {std::nullopt, "", "holds two books, in the archive's root and \"a/\"", all},
      {"a", "a", "", {}},
      {"", "", "", {}},
      {"c", "", "holds no book in \"c/\"", all},
      {"a/help", "", "holds no book in \"a/help/\"", all},
  };
  for (const Case& c : cases) {
    const ArchiveRoot root = ChooseArchiveRoot(three, "the archive's root", c.chosen);
    EXPECT_EQ(root.folder, c.folder) << c.chosen.value_or("(none)");
    EXPECT_EQ(root.error, c.error) << c.chosen.value_or("(none)");
    EXPECT_EQ(root.books, c.books) << c.chosen.value_or("(none)");
  }
  // A single book is the book, whatever was chosen before.
  EXPECT_EQ(ChooseArchiveRoot({{"x", "0"}}, "the archive's root", std::string("y")).folder, "x");

  // The chosen book's files, by their names in it.
  std::map<std::string, std::string, std::less<>> files{
      {"a/0", "A0"}, {"a/help", "AH"}, {"b/0", "B0"}, {"0", "R0"}};
  const ArchiveBook chosen = BookAmongArchiveFiles(files, std::string("a"));
  EXPECT_EQ(chosen.error, "");
  EXPECT_EQ(chosen.files,
            (std::map<std::string, std::string, std::less<>>{{"0", "A0"}, {"help", "AH"}}));
  EXPECT_EQ(BookAmongArchiveFiles(files).books, all);
}

// However many folders hold a page 0, the choice takes a moment (a search
// per entry took minutes here); the two named are the first in order.
TEST(ArchiveRootChoice, ManyFoldersHoldingPageZeroAreTwoBooks) {
  std::vector<Parts> files;
  for (int i = 299999; i >= 0; --i) files.push_back({"d" + std::to_string(i), "0"});
  files.push_back({"d7", "0"});
  const ArchiveRoot root = ChooseArchiveRoot(files);
  EXPECT_EQ(root.error, "holds two books, in \"d0/\" and \"d1/\"");

  // One book among as many other files, deep in folders of its own.
  std::vector<std::string> paths;
  for (int i = 0; i < 300000; ++i) paths.push_back("d" + std::to_string(i) + "/x");
  paths.push_back("a/b/0");
  std::vector<std::string_view> views(paths.begin(), paths.end());
  const ArchiveBookNames book = NamesInArchiveBook(views);
  ASSERT_EQ(book.error, "");
  ASSERT_EQ(book.names.size(), paths.size());
  EXPECT_EQ(book.names.back(), "0");
  EXPECT_EQ(std::count(book.names.begin(), book.names.end(), ""), 300000);
}

// What the browser's page asks: for each of the zip's paths, its name in
// the book or none, as the archive reader chooses.
TEST(ArchiveBookNamesChoice, EachPathsNameInTheBookOrNone) {
  struct Case {
    std::vector<std::string_view> paths;
    std::vector<std::string> names;
    const char* error;
  };
  const Case cases[] = {
      {{"0", "help", "other/goto"}, {"0", "help", ""}, ""},
      {{"readme", "a/b/0", "a/b/help", "a/help", "a/b/c/1"}, {"", "0", "help", "", ""}, ""},
      {{"./book//0", "book/./goto", "book/../0", "/book/1", "book/x\\y"},
       {"0", "goto", "", "", ""},
       ""},
      // A book at the root and another in a folder are two.
      {{"0", "help", "other/0"}, {}, "holds two books, in the archive's root and \"other/\""},
      {{"x/0", "y/0"}, {}, "holds two books, in \"x/\" and \"y/\""},
      {{}, {}, ""},
      {{"", "a/"}, {"", "a"}, ""},  // no page 0: the root, to be found wanting later
  };
  for (const Case& c : cases) {
    const ArchiveBookNames book = NamesInArchiveBook(c.paths);
    EXPECT_EQ(book.error, c.error);
    EXPECT_EQ(book.names, c.names);
  }
  // The same handed over as the page does, each path ended by a NUL.
  const ArchiveBookNames listed = NamesInArchiveBookList("readme\0a/b/0\0a/b/help\0\0a/0x"sv);
  EXPECT_EQ(listed.error, "");
  EXPECT_EQ(listed.names, (std::vector<std::string>{"", "0", "help", "", ""}));
  EXPECT_EQ(NamesInArchiveBookList("").names, std::vector<std::string>{});
  EXPECT_EQ(NamesInArchiveBookList("0\0x/0\0"sv).error,
            "holds two books, in the archive's root and \"x/\"");
}

TEST(ArchiveBookNamesChoice, TheBookAmongAllTheFilesReadKeepsItsFolder) {
  const ArchiveBook book =
      BookAmongArchiveFiles({{"b/0", "page"}, {"b/help", "h"}, {"readme", "r"}, {"b/c/1", "x"}});
  EXPECT_EQ(book.error, "");
  EXPECT_EQ(book.files,
            (std::map<std::string, std::string, std::less<>>{{"0", "page"}, {"help", "h"}}));
  const ArchiveBook two = BookAmongArchiveFiles({{"0", "p"}, {"b/0", "q"}});
  EXPECT_EQ(two.error, "holds two books, in the archive's root and \"b/\"");
  EXPECT_TRUE(two.files.empty());
}

TEST(ArchiveMessage, OneLineWithoutControlBytes) {
  EXPECT_EQ(OneLine("ZIP data is wrong (read 2, expected 1)\n"),
            "ZIP data is wrong (read 2, expected 1)");
  EXPECT_EQ(OneLine("a\r\nb\tc\x7f \n\n"), "a??b?c?");
  EXPECT_EQ(OneLine(""), "");
}

TEST(ArchiveCollector, CountsEveryByteReadAgainstTheLimit) {
  ArchiveBookCollector collector(10);
  collector.Begin("0");
  EXPECT_TRUE(collector.Append("1234"));
  collector.Begin("help");
  EXPECT_TRUE(collector.Append("abc"));
  // A name met again starts over, but its earlier bytes were still read.
  collector.Begin("0");
  EXPECT_TRUE(collector.Append("xyz"));
  EXPECT_EQ(collector.BytesRead(), 10u);
  EXPECT_FALSE(collector.Append("!"));
  EXPECT_EQ(collector.BytesRead(), 10u);
  const auto files = collector.TakeFiles();
  EXPECT_EQ(files.at("0"), "xyz");
  EXPECT_EQ(files.at("help"), "abc");
  EXPECT_EQ(files.size(), 2u);
}

// Entries that are not kept (outside the book, links) cost what they unpack
// to all the same.
TEST(ArchiveCollector, EntriesPassedOverCountButAreNotKept) {
  ArchiveBookCollector collector(10);
  collector.BeginPassedOver();
  EXPECT_TRUE(collector.Append("123456"));
  collector.Begin("0");
  EXPECT_TRUE(collector.Append("abcd"));
  collector.BeginPassedOver();
  EXPECT_FALSE(collector.Append("!"));
  EXPECT_EQ(collector.BytesRead(), 10u);
  const auto files = collector.TakeFiles();
  EXPECT_EQ(files.size(), 1u);
  EXPECT_EQ(files.at("0"), "abcd");
}

TEST(BookHash, NamesTheContentsButNotThePosition) {
  const std::map<std::string, std::string, std::less<>> book{{"0", "page"}, {"help", "h"}};
  auto with = [&](std::string name, std::string bytes) {
    auto changed = book;
    changed[name] = bytes;
    return BookContentsHash(changed, "resume");
  };
  const std::string hash = BookContentsHash(book, "resume");
  EXPECT_EQ(hash.size(), 16u);
  EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(with("resume", "12\r\n"), hash);
  EXPECT_NE(with("0", "pagf"), hash);
  EXPECT_NE(with("goto", ""), hash);
  // Name and bytes are kept apart: "0"+"page" is not "0p"+"age".
  EXPECT_NE(BookContentsHash({{"0p", "age"}, {"help", "h"}}, "resume"), hash);
}

TEST(StateResume, ThePositionGoesToTheStateFolderAndNothingElseIsWritten) {
  testing::TempDir dir;
  auto book = std::make_unique<MemoryBookFiles>();
  book->Put("0", "page");
  book->Put("resume", "3\r\n");  // the archive's own, read until one is written
  const std::filesystem::path state = dir / "state" / "folio" / "abc";
  StateResumeFiles files(std::move(book), state, "resume");
  std::string bytes;
  EXPECT_EQ(files.ReadWhole("resume", bytes), 0);
  EXPECT_EQ(bytes, "3\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "state"));

  EXPECT_EQ(files.ReplaceWhole("resume", "12\r\n"), 0);
  EXPECT_EQ(testing::ReadFileBytes(state / "resume"), "12\r\n");
  EXPECT_EQ(files.ReadWhole("resume", bytes), 0);
  EXPECT_EQ(bytes, "12\r\n");
  EXPECT_EQ(std::filesystem::status(state).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);

  EXPECT_EQ(files.ReplaceWhole("0", "x"), kErrorAccessDenied);
  EXPECT_EQ(files.ReadWhole("0", bytes), 0);
  EXPECT_EQ(bytes, "page");
  EXPECT_TRUE(files.Exists("0"));
  EXPECT_FALSE(files.Exists("1"));

  StateResumeFiles nowhere(std::make_unique<MemoryBookFiles>(), {}, "resume");
  EXPECT_EQ(nowhere.ReplaceWhole("resume", "1\r\n"), kErrorAccessDenied);
  EXPECT_FALSE(nowhere.Exists("resume"));
}

}  // namespace
}  // namespace folio
