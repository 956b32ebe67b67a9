// Books read out of FAT floppy and disk images by the real binary, made here
// with mtools, hard disks bare or with a partition table: the book at the
// image's root or in a folder, with DOS's upper-case names, shows the same
// screens as the folder it was made from and keeps its position under
// XDG_STATE_HOME; images that are not FAT, are damaged, too large or hold two
// books are refused before anything is opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/sample_book_copies.h"
#include "support/scoped_env.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

struct Image {
  const char* name;
  const char* file;
  // Makes `file` beside the folder "book" (and "BOOK", its copy with DOS's
  // upper-case names).
  const char* make;
  // The book given as --book (false) or as a plain argument (true).
  bool plain;
};

class DiskImages : public ::testing::TestWithParam<Image> {};

TEST_P(DiskImages, ShowTheSameScreensAsTheFolder) {
  const Image& image = GetParam();
  TempDir dir;
  CopySampleBook(dir / "book");
  const RunResult folder =
      HeadlessRun{.book = dir / "book", .keys = KeysThroughTheBook(), .shots = dir / "want"}.Run();
  ASSERT_EQ(folder.status, 0) << folder.err;
  const std::string position = ReadFileBytes(dir / "book" / "resume");
  fs::remove(dir / "book" / "resume");
  fs::create_directory(dir / "upper");
  for (const fs::directory_entry& entry : fs::directory_iterator(dir / "book")) {
    std::string name = entry.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    fs::copy_file(entry.path(), dir / "upper" / name);
  }
  Shell(dir.Path(), image.make);

  const ScopedEnv state("XDG_STATE_HOME", (dir / "state").string());
  std::vector<std::string> args =
      HeadlessRun{.book = dir / image.file, .keys = KeysThroughTheBook(), .shots = dir / "shots"}
          .Args();
  // "--headless --book IMAGE ...": a plain argument is the image alone.
  if (image.plain) args.erase(args.begin() + 1);
  const RunResult result = RunFolio(args);
  EXPECT_EQ(result.status, folder.status) << result.err;
  EXPECT_EQ(result.out, folder.out);
  EXPECT_EQ(result.err, folder.err);
  ExpectSameShots(dir / "want", dir / "shots");
  // The image is not written: the position goes to the state folder.
  const auto kept = FolderContents(dir / "state");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].first.starts_with("folio/")) << kept[0].first;
  EXPECT_TRUE(kept[0].first.ends_with("/resume")) << kept[0].first;
  EXPECT_EQ(kept[0].second, position);
}

INSTANTIATE_TEST_SUITE_P(
    Images, DiskImages,
    ::testing::Values(
        Image{"floppy_at_root", "book.img",
              "mformat -i book.img -C -f 1440 -v BOOK :: && mcopy -i book.img book/* ::/", false},
        Image{"floppy_in_folder_upper_case", "BOOK.IMA",
              "mformat -i BOOK.IMA -C -f 720 :: && mmd -i BOOK.IMA ::/BIKE && "
              "mcopy -i BOOK.IMA upper/* ::/BIKE/",
              true},
        Image{"fat16_disk_in_folder", "disk.img",
              "mformat -i disk.img -C -T 16384 -h 16 -s 32 -c 2 :: && "
              "mmd -i disk.img ::/DOS ::/BOOKS ::/BOOKS/BIKE && mcopy -i disk.img book/help "
              "::/DOS/ && "
              "mcopy -i disk.img book/* ::/BOOKS/BIKE/",
              false},
        // Sector 0 a partition table whose one entry is a FAT16 partition
        // of 16384 sectors at sector 2048 (1 MB in).
        Image{"fat16_partition_at_root", "hd.img",
              "truncate -s 9437184 hd.img && "
              "printf '\\000\\000\\000\\000\\006\\000\\000\\000"
              "\\000\\010\\000\\000\\000\\100\\000\\000' | "
              "dd of=hd.img bs=1 seek=446 conv=notrunc && "
              "printf '\\125\\252' | dd of=hd.img bs=1 seek=510 conv=notrunc && "
              "mformat -i hd.img@@1048576 -T 16384 -h 16 -s 32 -c 2 :: && "
              "mcopy -i hd.img@@1048576 book/* ::/",
              false}),
    NameField());

TEST(DiskImageRefusals, OneLineStatus64AndNothingOpenedOrWritten) {
  TempDir dir;
  CopySampleBook(dir / "book");
  Shell(dir.Path(),
        "mformat -i whole.img -C -f 1440 :: && mcopy -i whole.img book/* ::/ && "
        "cp whole.img two.img && mmd -i two.img ::/MORE && mcopy -i two.img book/0 ::/MORE/");
  const std::string whole = ReadFileBytes(dir / "whole.img");
  WriteFileBytes(dir / "cut.img", whole.substr(0, whole.size() / 3));
  WriteFileBytes(dir / "noise.ima", std::string(4096, 'x'));
  // Partition tables (sector 0, then nothing): one whose FAT16 partition at
  // sector 63 runs past the image, one with only a Linux partition.
  Shell(dir.Path(),
        "truncate -s 512 past.img && truncate -s 512 linux.img && "
        "printf '\\006\\000\\000\\000\\077\\000\\000\\000\\000\\100' | "
        "dd of=past.img bs=1 seek=450 conv=notrunc && "
        "printf '\\203\\000\\000\\000\\001' | dd of=linux.img bs=1 seek=450 conv=notrunc && "
        "for i in past linux; do printf '\\125\\252' | "
        "dd of=$i.img bs=1 seek=510 conv=notrunc; done");
  // A file larger than any disk image folio reads; sparse, so it costs no disk.
  WriteFileBytes(dir / "huge.img", "");
  fs::resize_file(dir / "huge.img", (std::uintmax_t{64} << 20) + 512);
  struct Case {
    const char* image;
    const char* message;
  };
  const Case cases[] = {
      {"cut.img", "is a corrupt disk image (cut short: 491520 bytes of 1474560)"},
      {"noise.ima", "is not a FAT12 or FAT16 disk image (bytes per sector 30840)"},
      {"two.img", "holds two books, in the image's root and \"MORE/\""},
      {"past.img",
       "is a corrupt disk image (partition 1 runs past the image's end: to byte 8420864 of 512)"},
      {"linux.img",
       "is not a FAT12 or FAT16 disk image (a partition table with no FAT12 or FAT16 partition)"},
      {"huge.img", "is larger than a disk image may be (64 MB)"},
  };
  const ScopedEnv state("XDG_STATE_HOME", (dir / "state").string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    const RunResult result = HeadlessRun{.book = dir / c.image,
                                         .keys = "nq",
                                         .shots = dir / "shots",
                                         .events = dir / "events",
                                         .printer = dir / "printed"}
                                 .Run(dir.Path());
    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "folio: " + (dir / c.image).string() + " " + c.message + "\n");
    EXPECT_FALSE(fs::exists(dir / "shots"));
    EXPECT_FALSE(fs::exists(dir / "events"));
    EXPECT_FALSE(fs::exists(dir / "printed"));
    EXPECT_FALSE(fs::exists(dir / "state"));
  }
}

}  // namespace
}  // namespace folio::testing
