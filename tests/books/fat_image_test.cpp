// The FAT image reader on images made here with mtools, as DOS would have
// left them: every floppy size and a FAT16 hard disk, bare or partitioned,
// the book at the root or in a folder; and images that are damaged or not
// FAT, refused with one line and no files.

#include "books/fat_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "books/disk_image_book.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using Files = std::map<std::string, std::string, std::less<>>;

void Shell(const fs::path& dir, const std::string& command) {
  const std::string line = "cd '" + dir.string() + "' && " + command + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

// Bytes that differ from cluster to cluster, so that a cluster read out of
// order shows.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 509) % 251);
  return bytes;
}

// The book's files as the reader should give them: DOS's upper-case 8.3
// names, a file over many clusters, an empty one.
Files SmallBook() {
  return {{"0", "page zero\r\n"},
          {"HELP", "help\r\n"},
          {"GOTO", "index\r\n"},
          {"PARTS", ""},
          {"BIG.DAT", Pattern(20000)}};
}

// Writes the book's files to `dir` under the names a user's disk might have:
// some already upper case, some lower case (mtools then stores DOS's upper
// case short name beside a long name).
void WriteSource(const fs::path& dir) {
  fs::create_directories(dir);
  for (const auto& [name, bytes] : SmallBook()) {
    std::string spelt = name;
    if (name == "GOTO" || name == "BIG.DAT")
      for (char& c : spelt) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    testing::WriteFileBytes(dir / spelt, bytes);
  }
}

void PutU16(std::string& image, std::size_t at, unsigned value) {
  image[at] = static_cast<char>(value & 0xFF);
  image[at + 1] = static_cast<char>(value >> 8);
}

void PutU32(std::string& image, std::size_t at, std::uint32_t value) {
  PutU16(image, at, value & 0xFFFF);
  PutU16(image, at + 2, value >> 16);
}

struct PartitionEntry {
  unsigned char type;
  std::uint32_t first_sector;
  std::uint32_t sectors;
};

// A hard disk's sector 0 as fdisk leaves it: no boot code, the entries in
// order, the signature.
std::string PartitionTable(const std::vector<PartitionEntry>& entries) {
  std::string sector(512, '\0');
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t at = 446 + i * 16;
    sector[at + 4] = static_cast<char>(entries[i].type);
    PutU32(sector, at + 8, entries[i].first_sector);
    PutU32(sector, at + 12, entries[i].sectors);
  }
  sector[510] = '\x55';
  sector[511] = '\xAA';
  return sector;
}

// Where the volume goes in a partitioned image: sector 0 `table`, the
// volume at `volume_at` (in sectors), `bytes` in all. An empty table makes a
// bare volume.
struct Layout {
  std::vector<PartitionEntry> table;
  std::uint32_t volume_at = 0;
  std::uintmax_t bytes = 0;
};

// An image made with `format` (mformat's size options) holding the small
// book in `folder` ("" for the root), with a volume label, a deleted file,
// and, beside a book in a folder, files and folders that are no part of it.
std::string MakeImage(const TempDir& dir, const std::string& format, const std::string& folder,
                      const Layout& layout = {}) {
  WriteSource(dir / "src");
  testing::WriteFileBytes(dir / "gone", "deleted");
  testing::WriteFileBytes(dir / "readme.txt", "not the book");
  std::string image = "'" + (dir / "disk.img").string() + "'";
  std::string to = "::/";
  std::string make = "rm -f " + image + " && mformat -i " + image + " -C ";
  if (!layout.table.empty()) {
    // mtools reads and writes the volume at that byte of the image ("@@").
    std::string bytes = PartitionTable(layout.table);
    bytes.resize(layout.bytes);
    testing::WriteFileBytes(dir / "disk.img", bytes);
    image += "@@" + std::to_string(std::uint64_t{layout.volume_at} * 512);
    make = "mformat -i " + image + " ";
  }
  make += format + " -v FOLIO ::";
  if (!folder.empty()) {
    make += " && mmd -i " + image + " ::/OTHER && mcopy -i " + image + " readme.txt ::/OTHER/";
    make += " && mcopy -i " + image + " readme.txt ::/";
    std::string path;
    for (const fs::path& part : fs::path(folder)) {
      path += "/" + part.string();
      make += " && mmd -i " + image + " ::" + path;
    }
    to = "::" + path + "/";
  }
  make += " && mcopy -i " + image + " gone " + to + "GONE";
  make += " && mcopy -i " + image + " src/* " + to;
  make += " && mdel -i " + image + " " + to + "GONE";
  Shell(dir.Path(), make);
  return testing::ReadFileBytes(dir / "disk.img");
}

struct Format {
  const char* name;
  const char* mformat;
  std::uintmax_t bytes;
  bool fat12;
  Layout layout = {};
};

class FatFormats : public ::testing::TestWithParam<Format> {};

TEST_P(FatFormats, GiveTheBookAtTheRootOrInItsFolder) {
  const Format& format = GetParam();
  for (const char* folder : {"", "BOOKS/BIKE"}) {
    SCOPED_TRACE(folder);
    TempDir dir;
    const std::string image = MakeImage(dir, format.mformat, folder, format.layout);
    ASSERT_EQ(image.size(), format.bytes);
    std::string error;
    const std::optional<FatImage> fat = FatImage::Open(image, error);
    ASSERT_TRUE(fat) << error;
    EXPECT_EQ(fat->IsFat12(), format.fat12);
    const DiskImageBook book = ReadDiskImageBookFromBytes(image);
    EXPECT_EQ(book.error, "");
    EXPECT_EQ(book.files, SmallBook());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Images, FatFormats,
    ::testing::Values(Format{"floppy_160k", "-f 160", 160 * 1024, true},
                      Format{"floppy_360k", "-f 360", 360 * 1024, true},
                      Format{"floppy_720k", "-f 720", 720 * 1024, true},
                      Format{"floppy_1440k", "-f 1440", 1440 * 1024, true},
                      Format{"floppy_2880k", "-f 2880", 2880 * 1024, true},
                      Format{"hard_disk_8m", "-T 16384 -h 16 -s 32 -c 2", 8 << 20, false},
                      Format{"hard_disk_64m", "-T 131072 -h 16 -s 32", 64 << 20, false},
                      // The partition's sector count, not the image's end,
                      // bounds each volume: these images run on past it.
                      Format{"partition_at_sector_63", "-T 16384 -h 16 -s 32 -c 2",
                             (63 + 16384 + 100) * 512, false,
                             Layout{{{0x06, 63, 16384}}, 63, (63 + 16384 + 100) * 512}},
                      Format{"fat12_partition_after_a_linux_one", "-T 4096 -h 16 -s 32",
                             (2048 + 4096 + 8) * 512, true,
                             Layout{{{0x83, 1, 2047}, {0x01, 2048, 4096}, {0x06, 1, 2047}},
                                    2048,
                                    (2048 + 4096 + 8) * 512}},
                      Format{"lba_partition_at_sector_2048", "-T 16384 -h 16 -s 32 -c 2",
                             (2048 + 16384) * 512, false,
                             Layout{{{0x0E, 2048, 16384}}, 2048, (2048 + 16384) * 512}}),
    testing::NameField());

TEST(FatFolders, EveryFileByItsPathWithFoldersListedOnce) {
  TempDir dir;
  const std::string image = MakeImage(dir, "-f 720", "BOOKS/BIKE");
  std::string error;
  const std::optional<FatImage> fat = FatImage::Open(image, error);
  ASSERT_TRUE(fat) << error;
  const std::optional<std::vector<FatFile>> files = fat->Files(error);
  ASSERT_TRUE(files) << error;
  std::map<std::string, std::string> read;
  for (const FatFile& file : *files) {
    std::string path;
    for (const std::string& part : file.path) path += (path.empty() ? "" : "/") + part;
    ASSERT_TRUE(fat->Read(file, read[path], error)) << error;
  }
  std::map<std::string, std::string> want{{"README.TXT", "not the book"},
                                          {"OTHER/README.TXT", "not the book"}};
  for (const auto& [name, bytes] : SmallBook()) want["BOOKS/BIKE/" + name] = bytes;
  EXPECT_EQ(read, want);
}

// Where the directory entry of the 8.3 name `padded` (blanks included, no
// dot) lies in the image.
std::size_t EntryAt(const std::string& image, const char* padded) {
  const std::size_t at = image.find(padded);
  EXPECT_NE(at, std::string::npos) << padded;
  return at;
}

std::size_t BigEntry(const std::string& image) { return EntryAt(image, "BIG     DAT"); }

// Sets the FAT12 entry of `cluster` in the first FAT of a floppy made by
// mformat (one reserved sector of 512 bytes).
void SetFat12(std::string& image, unsigned cluster, unsigned value) {
  const std::size_t at = 512 + cluster + cluster / 2;
  const unsigned pair = static_cast<unsigned char>(image[at]) |
                        static_cast<unsigned>(static_cast<unsigned char>(image[at + 1])) << 8;
  const unsigned updated =
      cluster % 2 != 0 ? (pair & 0x000F) | value << 4 : (pair & 0xF000) | (value & 0xFFF);
  PutU16(image, at, updated);
}

unsigned FirstCluster(const std::string& image, const char* padded) {
  const std::size_t at = EntryAt(image, padded) + 26;
  return static_cast<unsigned char>(image[at]) |
         static_cast<unsigned>(static_cast<unsigned char>(image[at + 1])) << 8;
}

unsigned BigCluster(const std::string& image) { return FirstCluster(image, "BIG     DAT"); }

TEST(FatRefusals, DamagedOrForeignImagesGiveOneLineAndNoFiles) {
  TempDir dir;
  const std::string good = MakeImage(dir, "-f 1440", "");
  const std::string in_folder = MakeImage(dir, "-f 1440", "BOOK");
  Shell(dir.Path(), "cp disk.img two.img && mcopy -i two.img src/0 ::/");
  const std::string two = testing::ReadFileBytes(dir / "two.img");
  const unsigned big = BigCluster(good);
  const std::string partitioned = MakeImage(dir, "-T 16384 -h 16 -s 32 -c 2", "",
                                            Layout{{{0x06, 63, 16384}}, 63, (63 + 16384) * 512});
  const std::string not_fat = "is not a FAT12 or FAT16 disk image (";
  const std::string corrupt = "is a corrupt disk image (";
  struct Case {
    const char* name;
    std::string image;
    std::string error;
  };
  std::vector<Case> cases{
      {"truncated", good.substr(0, good.size() / 2),
       corrupt + "cut short: 737280 bytes of 1474560)"},
      {"shorter than a boot sector", good.substr(0, 300), not_fat + "shorter than a boot sector)"},
      {"zeros", std::string(good.size(), '\0'), not_fat + "bytes per sector 0)"},
      {"two books", two, "holds two books, in the image's root and \"BOOK/\""},
      {"a partition cut short", partitioned.substr(0, 8 << 20),
       corrupt + "partition 1 runs past the image's end: to byte 8420864 of 8388608)"},
      {"a partition table and nothing else", PartitionTable({{0x06, 63, 16384}}),
       corrupt + "partition 1 runs past the image's end: to byte 8420864 of 512)"},
  };
  // Each damage done to a copy of the good image.
  const auto damaged = [&](const char* name, const std::string& from, auto damage,
                           std::string error) {
    std::string image = from;
    damage(image);
    cases.push_back({name, std::move(image), std::move(error)});
  };
  damaged(
      "no sectors per cluster", good, [](std::string& i) { i[13] = 0; },
      not_fat + "sectors per cluster 0)");
  damaged(
      "three sectors per cluster", good, [](std::string& i) { i[13] = 3; },
      not_fat + "sectors per cluster 3)");
  damaged(
      "no FAT", good, [](std::string& i) { PutU16(i, 22, 0); },
      not_fat + "no reserved sector, FAT or root folder)");
  damaged(
      "bad media byte", good, [](std::string& i) { i[21] = 0x12; }, not_fat + "media byte 18)");
  damaged(
      "a FAT loop", good, [&](std::string& i) { SetFat12(i, big + 2, big + 1); },
      corrupt + "the clusters of file \"BIG.DAT\" loop)");
  damaged(
      "a cluster past the end", good, [&](std::string& i) { SetFat12(i, big + 2, 0xFF0); },
      corrupt + "cluster " + std::to_string(big + 2) + " leads to cluster 4080)");
  damaged(
      "a free cluster in a chain", good, [&](std::string& i) { SetFat12(i, big + 2, 0); },
      corrupt + "cluster " + std::to_string(big + 2) + " leads to a free cluster)");
  damaged(
      "a chain shorter than its file", good, [&](std::string& i) { SetFat12(i, big + 2, 0xFFF); },
      corrupt + "file \"BIG.DAT\" ends before its size)");
  damaged(
      "a first cluster past the end", good,
      [&](std::string& i) { PutU16(i, BigEntry(i) + 26, 0xF00); },
      corrupt + "file \"BIG.DAT\" starts at cluster 3840)");
  damaged(
      "a size past the limit", good, [&](std::string& i) { PutU16(i, BigEntry(i) + 30, 0xFFFF); },
      "would unpack to more than 64 MB");
  damaged(
      "no FAT partition in the table", partitioned,
      [](std::string& i) {
        i.replace(0, 512, PartitionTable({{0x83, 63, 16384}, {0x05, 1, 62}}));
      },
      not_fat + "a partition table with no FAT12 or FAT16 partition)");
  // mformat writes such an entry into a floppy's boot sector; one over
  // sector 0 is no table's, so the sector is a damaged boot sector.
  damaged(
      "an entry over sector 0 itself", partitioned,
      [](std::string& i) {
        i.replace(0, 512, PartitionTable({{0x06, 0, 16384}}));
      },
      not_fat + "bytes per sector 0)");
  damaged(
      "a partition with no sectors", partitioned,
      [](std::string& i) {
        i.replace(0, 512, PartitionTable({{0x04, 63, 0}}));
      },
      corrupt + "partition 1 has no sectors)");
  damaged(
      "a partition shorter than its volume", partitioned,
      [](std::string& i) {
        i.replace(0, 512, PartitionTable({{0x06, 63, 8192}}));
      },
      corrupt + "cut short: 4194304 bytes of 8388608)");
  damaged(
      "a damaged boot sector in the partition", partitioned,
      [](std::string& i) { PutU16(i, 63 * 512 + 11, 0); }, not_fat + "bytes per sector 0)");
  const unsigned book = FirstCluster(in_folder, "BOOK       \x10");
  damaged(
      "a folder whose clusters loop", in_folder, [&](std::string& i) { SetFat12(i, book, book); },
      corrupt + "a folder's clusters loop or are another's)");
  const unsigned other = FirstCluster(in_folder, "OTHER      \x10");
  damaged(
      "two folders sharing a cluster", in_folder, [&](std::string& i) { SetFat12(i, book, other); },
      corrupt + "a folder's clusters loop or are another's)");
  damaged(
      "a folder reached twice", in_folder,
      [&](std::string& i) { PutU16(i, EntryAt(i, "OTHER      \x10") + 26, book); },
      corrupt + "folder \"BOOK\" starts at cluster " + std::to_string(book) +
          ", already a folder)");
  damaged(
      "a folder at the root's cluster", in_folder,
      [&](std::string& i) { PutU16(i, EntryAt(i, "BOOK       \x10") + 26, 0); },
      corrupt + "folder \"BOOK\" starts at cluster 0)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DiskImageBook book = ReadDiskImageBookFromBytes(c.image);
    EXPECT_EQ(book.error, c.error);
    EXPECT_TRUE(book.files.empty());
  }
}

}  // namespace
}  // namespace folio
