// The archive logic that needs no archive library: which names are archives,
// which entry paths stay inside the book, which folder is the book, the
// byte budget, the contents hash and the state folder's resume file.

#include "books/archive_book.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "books/book_hash.h"
#include "pc/memory_book_files.h"
#include "pc/runtime_error.h"
#include "books/state_resume_files.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using Parts = std::vector<std::string>;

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
