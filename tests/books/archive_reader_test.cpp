// The archive reader in-process, with budgets small enough for small
// archives: every entry's bytes count, wherever the entry lies; entries are
// bounded in number; links and special files bring nothing; and each
// archive is read as the one kind its name says.

#include "books/archive/archive_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/archive_fixtures.h"
#include "support/folio_test_support.h"
#include "support/sample_book_copies.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string, std::less<>>;

struct Made {
  const char* file;
  ArchiveKind kind;
  const char* command;  // run in the folder whose files it packs
};

// Each kind of archive, holding the files of the folder it is made in.
constexpr Made kMade[] = {
    {"a.zip", ArchiveKind::kZip, "zip -qr ../a.zip ."},
    {"a.lzh", ArchiveKind::kLha, "lha -aq ../a.lzh *"},
    {"a.7z", ArchiveKind::kSevenZip, "7zz a -bd ../a.7z ."},
    {"a.tar", ArchiveKind::kTar, "tar cf ../a.tar ."},
    {"a.tar.gz", ArchiveKind::kTarGz, "tar czf ../a.tar.gz ."},
    {"a.iso", ArchiveKind::kIso, "genisoimage -quiet -R -J -o ../a.iso ."},
};

// A book at the archive's root beside 1.5 MB of zeros in a folder of
// their own, in three files: within a budget of 4 MB it is read, and within
// one of 1 MB it is refused, the junk counted though it is not the book's.
TEST(ArchiveReader, EntriesOutsideTheBookCountAgainstTheBudget) {
  for (const Made& made : kMade) {
    SCOPED_TRACE(made.file);
    TempDir dir;
    fs::create_directories(dir / "in" / "junk");
    WriteFileBytes(dir / "in" / "0", "page");
    WriteFileBytes(dir / "in" / "help", "help");
    for (const char* name : {"a", "b", "c"})
      WriteFileBytes(dir / "in" / "junk" / name, std::string(512 << 10, '\0'));
    Shell(dir / "in", made.command);
    const std::string archive = ReadFileBytes(dir / made.file);

    const ArchiveBook read = ReadArchiveBookFromBytes(archive, made.kind, 4 << 20);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.files, (Files{{"0", "page"}, {"help", "help"}}));

    const ArchiveBook refused = ReadArchiveBookFromBytes(archive, made.kind, 1 << 20);
    EXPECT_EQ(refused.error, "would unpack to more than 1 MB");
    EXPECT_TRUE(refused.files.empty());
  }
}

// A file of zeros is no archive of any kind; to a tar reader it is an empty
// tar (its end is two blocks of zeros), and a .tar.gz must be gzip data.
TEST(ArchiveReader, ZerosAreNoArchiveButAnEmptyTar) {
  const std::string zeros(64 << 10, '\0');
  for (const Made& made : kMade) {
    SCOPED_TRACE(made.file);
    const ArchiveBook book = ReadArchiveBookFromBytes(zeros, made.kind);
    EXPECT_TRUE(book.files.empty());
    if (made.kind == ArchiveKind::kTar) {
      EXPECT_EQ(book.error, "");
    } else {
      EXPECT_TRUE(book.error.starts_with("is not a readable archive (")) << book.error;
      EXPECT_TRUE(book.error.ends_with(")")) << book.error;
    }
  }
  // A tar, however sound, is not a .tar.gz.
  const std::string tar = TarFile("0", "page") + TarEnd();
  EXPECT_EQ(ReadArchiveBookFromBytes(tar, ArchiveKind::kTar).files, (Files{{"0", "page"}}));
  EXPECT_EQ(ReadArchiveBookFromBytes(tar, ArchiveKind::kTarGz).error,
            "is not a readable archive (not gzip-compressed)");
  EXPECT_EQ(ReadArchiveBookFromBytes(GzipMember(tar), ArchiveKind::kTarGz).files,
            (Files{{"0", "page"}}));
}

// Every entry counts towards the limit on their number, folders and links
// too; up to the limit, the book is read.
TEST(ArchiveReader, NoMoreThanTheEntryLimitIsRead) {
  std::string files = TarFile("0", "page");
  for (std::uint64_t i = 2; i < kArchiveEntryLimit; ++i)
    files += TarHeader("e/n" + std::to_string(i), 0);
  for (const char type : {'0', '5', '2'}) {
    SCOPED_TRACE(type);
    const std::string link = type == '2' ? "../0" : "";
    std::string tar = files + TarHeader("e/last", 0, type, link) + TarEnd();
    const ArchiveBook full = ReadArchiveBookFromBytes(tar, ArchiveKind::kTar);
    EXPECT_EQ(full.error, "");
    EXPECT_EQ(full.files.count("0"), 1u);
    tar.insert(tar.size() - TarEnd().size(), TarHeader("e/over", 0, type, link));
    const ArchiveBook over = ReadArchiveBookFromBytes(tar, ArchiveKind::kTar);
    EXPECT_EQ(over.error, "holds more than 65536 entries");
    EXPECT_TRUE(over.files.empty());
  }
}

// What the tar reader takes for itself, unseen, is gunzipped all the same:
// here extended headers of 900 KB before each of eight small files. Under
// a gzip it counts; in a plain tar nothing is unpacked to reach it.
TEST(ArchiveReader, TheTarsOwnHeadersCountUnderAGzip) {
  std::string tar;
  for (int i = 0; i < 8; ++i) {
    const std::string value(900 << 10, 'a');
    // A record is "<its length> comment=<value>\n", its length counting
    // its own digits.
    std::string record = " comment=" + value + "\n";
    std::string length = std::to_string(record.size());
    length = std::to_string(record.size() + length.size());
    record = length + record;
    tar += TarHeader("pax", record.size(), 'x') + record + TarPadding(record.size());
    tar += TarFile(std::to_string(i), "page");
  }
  tar += TarEnd();
  const std::string gzipped = GzipMember(tar);
  const ArchiveBook refused = ReadArchiveBookFromBytes(gzipped, ArchiveKind::kTarGz, 4 << 20);
  EXPECT_EQ(refused.error, "would unpack to more than 4 MB");
  EXPECT_TRUE(refused.files.empty());
  for (const ArchiveBook& book : {ReadArchiveBookFromBytes(gzipped, ArchiveKind::kTarGz, 16 << 20),
                                  ReadArchiveBookFromBytes(tar, ArchiveKind::kTar, 4 << 20)}) {
    EXPECT_EQ(book.error, "");
    EXPECT_EQ(book.files.size(), 8u);
  }
}

// A header the tar reader finds damaged is a damaged archive, not one to
// skip: here the sizes of entries that hold no data (a folder, links, a
// FIFO) put the bytes after them where a header should be.
TEST(ArchiveReader, ADamagedTarHeaderIsADamagedArchive) {
  for (const char type : {'5', '1', '2', '6'}) {
    SCOPED_TRACE(type);
    const std::uint64_t size = 64 << 10;
    const std::string tar = TarFile("0", "page") + TarHeader("x", size, type, "0") +
                            std::string(size, 'A') + TarFile("help", "h") + TarEnd();
    for (const ArchiveKind kind : {ArchiveKind::kTar, ArchiveKind::kTarGz}) {
      const ArchiveBook book =
          ReadArchiveBookFromBytes(kind == ArchiveKind::kTar ? tar : GzipMember(tar), kind);
      EXPECT_TRUE(book.error.starts_with("is not a readable archive (")) << book.error;
      EXPECT_TRUE(book.files.empty());
    }
  }
}

// Links and special files bring no bytes to the book, whatever their names.
TEST(ArchiveReader, LinksAndSpecialFilesArePassedOver) {
  const std::string tar = TarFile("0", "page") + TarHeader("help", 0, '2', "0") +
                          TarHeader("goto", 0, '1', "0") + TarHeader("1", 0, '6') +
                          TarHeader("2", 0, '3') + TarFile("3", "three") + TarEnd();
  for (const ArchiveKind kind : {ArchiveKind::kTar, ArchiveKind::kTarGz}) {
    const ArchiveBook book =
        ReadArchiveBookFromBytes(kind == ArchiveKind::kTar ? tar : GzipMember(tar), kind);
    EXPECT_EQ(book.error, "");
    EXPECT_EQ(book.files, (Files{{"0", "page"}, {"3", "three"}}));
  }
}

}  // namespace
}  // namespace folio::testing
