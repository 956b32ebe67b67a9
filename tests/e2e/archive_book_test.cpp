// Books read out of archives by the real binary: each kind of archive, with
// the book at its root or in a folder, shows the same screens as the folder
// it was made from; archives that are corrupt, encrypted, too big unpacked
// (wherever in the archive the bytes lie), hold two books or too many
// entries, or are zeros, are refused before anything is opened; paths that
// lead out of the book are passed over; and the position of an archived
// book is kept under XDG_STATE_HOME, by the book's contents.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/archive_fixtures.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/sample_book_copies.h"
#include "support/scoped_env.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

struct ArchiveKind {
  const char* name;
  const char* file;
  // Makes folder/`file` holding the folder "book" (run beside "book").
  const char* in_folder;
  // Makes ../`file` holding the files of "book" at its root (run inside it).
  const char* at_root;
};

class ArchiveKinds : public ::testing::TestWithParam<ArchiveKind> {};

TEST_P(ArchiveKinds, ShowTheSameScreensAsTheFolderWithTheBookAtTheRootOrInAFolder) {
  const ArchiveKind& kind = GetParam();
  TempDir dir;
  CopySampleBook(dir / "book");
  fs::create_directory(dir / "folder");
  const RunResult folder =
      HeadlessRun{.book = dir / "book", .keys = KeysThroughTheBook(), .shots = dir / "want"}.Run();
  ASSERT_EQ(folder.status, 0) << folder.err;
  const std::string position = ReadFileBytes(dir / "book" / "resume");
  fs::remove(dir / "book" / "resume");

  Shell(dir.Path(), kind.in_folder);
  Shell(dir / "book", kind.at_root);
  for (const fs::path& archive : {dir / kind.file, dir / "folder" / kind.file}) {
    SCOPED_TRACE(archive.string());
    const fs::path shots = dir / ("shots-" + archive.parent_path().filename().string());
    const ScopedEnv state("XDG_STATE_HOME", (dir / "state").string());
    const RunResult result =
        HeadlessRun{.book = archive, .keys = KeysThroughTheBook(), .shots = shots}.Run();
    EXPECT_EQ(result.status, folder.status) << result.err;
    EXPECT_EQ(result.out, folder.out);
    EXPECT_EQ(result.err, folder.err);
    ExpectSameShots(dir / "want", shots);
  }
  // Both archives hold the same book: one position, written on quitting.
  const auto state = FolderContents(dir / "state");
  ASSERT_EQ(state.size(), 1u);
  EXPECT_TRUE(state[0].first.starts_with("folio/")) << state[0].first;
  EXPECT_TRUE(state[0].first.ends_with("/resume")) << state[0].first;
  EXPECT_EQ(state[0].second, position);
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiveKinds,
    ::testing::Values(
        ArchiveKind{"zip", "book.zip", "zip -qr folder/book.zip book", "zip -q ../book.zip *"},
        ArchiveKind{"lzh", "book.lzh", "lha -aq folder/book.lzh book", "lha -aq ../book.lzh *"},
        ArchiveKind{"lha_upper_case", "BOOK.LHA", "lha -aq folder/BOOK.LHA book",
                    "lha -aq ../BOOK.LHA *"},
        ArchiveKind{"sevenzip", "book.7z", "7zz a -bd folder/book.7z book",
                    "7zz a -bd ../book.7z *"},
        ArchiveKind{"tar", "book.tar", "tar cf folder/book.tar book", "tar cf ../book.tar *"},
        ArchiveKind{"tar_gz", "book.tar.gz", "tar czf folder/book.tar.gz book",
                    "tar czf ../book.tar.gz *"},
        ArchiveKind{"iso", "book.iso",
                    "genisoimage -quiet -R -J -o folder/book.iso -graft-points book/=book",
                    "genisoimage -quiet -R -J -o ../book.iso *"}),
    NameField());

// A zip whose one entry, page "0", says it unpacks to 1000 bytes while its
// data inflates to `unpacked` zero bytes: only counting what comes out
// finds it.
std::string LyingZip(std::size_t unpacked) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
  const std::string zeros(1 << 20, '\0');
  std::string deflated;
  char out[65536];
  for (std::size_t done = 0; done <= unpacked; done += zeros.size()) {
    const bool last = done + zeros.size() > unpacked;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = last ? 0 : static_cast<uInt>(zeros.size());
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof out;
      deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      deflated.append(out, sizeof out - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  auto le = [](std::string& to, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  const auto size = static_cast<std::uint32_t>(deflated.size());
  std::string local;
  le(local, 0x04034b50, 4);
  for (const std::uint32_t field : {20u, 0u, 8u, 0u, 0u}) le(local, field, 2);
  le(local, 0, 4);  // CRC
  le(local, size, 4);
  le(local, 1000, 4);  // the lie
  le(local, 1, 2);
  le(local, 0, 2);
  local += '0';
  std::string central;
  le(central, 0x02014b50, 4);
  for (const std::uint32_t field : {20u, 20u, 0u, 8u, 0u, 0u}) le(central, field, 2);
  le(central, 0, 4);
  le(central, size, 4);
  le(central, 1000, 4);
  for (const std::uint32_t field : {1u, 0u, 0u, 0u, 0u}) le(central, field, 2);
  le(central, 0, 4);
  le(central, 0, 4);  // the local header's offset
  central += '0';
  std::string end;
  le(end, 0x06054b50, 4);
  for (const std::uint32_t field : {0u, 0u, 1u, 1u}) le(end, field, 2);
  le(end, static_cast<std::uint32_t>(central.size()), 4);
  le(end, static_cast<std::uint32_t>(local.size() + deflated.size()), 4);
  le(end, 0, 2);
  return local + deflated + central + end;
}

TEST(ArchiveRefusals, OneLineStatus64AndNothingOpenedOrWritten) {
  TempDir dir;
  CopySampleBook(dir / "book");
  Shell(dir / "book", "zip -q ../whole.zip *");
  const std::string whole = ReadFileBytes(dir / "whole.zip");
  WriteFileBytes(dir / "cut.zip", whole.substr(0, whole.size() / 2));
  WriteFileBytes(dir / "noise.7z", std::string(4096, 'x'));
  Shell(dir / "book", "zip -q -P secret ../locked.zip *");
  fs::create_directories(dir / "two" / "b");
  CopySampleBook(dir / "two" / "a");
  fs::copy_file(SampleBookDir() / "0", dir / "two" / "b" / "0");
  Shell(dir / "two", "7zz a -bd ../two.7z a b");
  Shell(dir / "book",
        "zip -q ../both.zip * && mkdir inner && cp 0 inner/ && zip -qr ../both.zip inner");
  fs::remove_all(dir / "book" / "inner");
  fs::create_directory(dir / "bomb");
  WriteFileBytes(dir / "bomb" / "0", std::string(100 << 20, '\0'));
  Shell(dir / "bomb", "zip -q ../bomb.zip 0 && tar czf ../bomb.tar.gz 0");
  fs::remove(dir / "bomb" / "0");
  struct Case {
    const char* archive;
    const char* message;
  };
  WriteFileBytes(dir / "liar.zip", LyingZip(std::size_t{100} << 20));
  const Case cases[] = {
      {"cut.zip", "is not a readable archive ("},
      {"noise.7z", "is not a readable archive ("},
      {"locked.zip", "is encrypted"},
      {"two.7z", "holds two books, in \"a/\" and \"b/\""},
      {"both.zip", "holds two books, in the archive's root and \"inner/\""},
      {"bomb.zip", "would unpack to more than 64 MB"},
      {"bomb.tar.gz", "would unpack to more than 64 MB"},
      {"liar.zip", "would unpack to more than 64 MB"},
  };
  const ScopedEnv state("XDG_STATE_HOME", (dir / "state").string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    const fs::path shots = dir / "shots";
    const RunResult result = HeadlessRun{.book = dir / c.archive,
                                         .keys = "nq",
                                         .shots = shots,
                                         .events = dir / "events",
                                         .printer = dir / "printed"}
                                 .Run(dir.Path());
    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    // One line, naming the archive and what is wrong with it (a corrupt
    // one with the reader's words in brackets).
    const std::string line = "folio: " + (dir / c.archive).string() + " " + c.message;
    EXPECT_TRUE(result.err.starts_with(line)) << result.err;
    EXPECT_TRUE(result.err.ends_with(line.ends_with("(") ? ")\n" : line + "\n")) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_FALSE(fs::exists(shots));
    EXPECT_FALSE(fs::exists(dir / "events"));
    EXPECT_FALSE(fs::exists(dir / "printed"));
    EXPECT_FALSE(fs::exists(dir / "state"));
  }
}

// Half a gigabyte of zeros in a small zip that claims a kilobyte is refused
// with no more memory than the 64 MB the book may take and the viewer's own.
TEST(ArchiveRefusals, ALyingZipBombIsRefusedWithinTheBooksMemory) {
  TempDir dir;
  WriteFileBytes(dir / "liar.zip", LyingZip(std::size_t{512} << 20));
  ASSERT_LT(fs::file_size(dir / "liar.zip"), 1u << 20);
  const RunResult result = HeadlessRun{.book = dir / "liar.zip", .keys = "q"}.Run(dir.Path());
  EXPECT_EQ(result.status, 64);
  EXPECT_EQ(result.err,
            "folio: " + (dir / "liar.zip").string() + " would unpack to more than 64 MB\n");
#ifdef FOLIO_TEST_SANITIZED
  // The sanitizers' shadow memory and quarantine come on top; still far
  // below the half gigabyte the archive unpacks to.
  EXPECT_LT(result.peak_memory, 320L << 20);
#else
  EXPECT_LT(result.peak_memory, 120L << 20);
#endif
}

// A headless run of `book` that quits at once, killed past a generous
// deadline: a bomb that is not refused in time fails the test rather than
// hanging it.
RunResult RunKilledPastDeadline(const fs::path& book, const fs::path& cwd) {
  const HeadlessRun run{.book = book, .keys = "q"};
  std::vector<std::string> argv{"timeout", "-s", "KILL", "20", run.binary.string()};
  const std::vector<std::string> args = run.Args();
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, cwd);
}

// The sample book's files as tar entries at the archive's root.
std::string SampleBookTar() {
  std::string tar;
  for (const auto& [name, bytes] : FolderContents(SampleBookDir())) {
    if (name.find('/') == std::string::npos && name != "resume") tar += TarFile(name, bytes);
  }
  return tar;
}

// `count` folders each holding an empty page 0, as a tar.
std::string FoldersWithPageZero(int count) {
  std::string tar;
  for (int i = 0; i < count; ++i) tar += TarHeader("d" + std::to_string(i) + "/0", 0);
  return tar + TarEnd();
}

// Archives that unpack to far more than they take, outside the book's folder
// as much as in it, hold a great many folders or entries, or are no archive
// at all but zeros: each is refused at once with one line and status 64.
TEST(ArchiveRefusals, BombsJunkAndZerosAreRefusedAtOnce) {
  TempDir dir;
  const std::string book = SampleBookTar();
  const std::uint64_t megabyte = 1 << 20;
  // Gigabytes of zeros beside the book, in a small .tar.gz: in one entry
  // that says how big it is, and in entries of 32 MB that each fit.
  WriteFileBytes(dir / "junk2g.tar.gz",
                 GzipMember(book + TarHeader("junk/zeros", 2048 * megabyte)) + GzipZeros(2048) +
                     GzipMember(TarEnd()));
  WriteFileBytes(dir / "junk16g.tar.gz",
                 GzipMember(book + TarHeader("junk/zeros", 16384 * megabyte)) + GzipZeros(16384) +
                     GzipMember(TarEnd()));
  std::string pieces = GzipMember(book);
  for (int i = 0; i < 64; ++i)
    pieces += GzipMember(TarHeader("junk/z" + std::to_string(i), 32 * megabyte)) + GzipZeros(32);
  WriteFileBytes(dir / "junk32s.tar.gz", pieces + GzipMember(TarEnd()));
  ASSERT_LT(fs::file_size(dir / "junk16g.tar.gz"), 20 * megabyte);
  // The same in a 7z and a zip: three files of 40 MB of zeros in a folder.
  CopySampleBook(dir / "junk");
  fs::create_directory(dir / "junk" / "junk");
  Shell(dir / "junk",
        "truncate -s 40M junk/a junk/b junk/c && 7zz a -bd -mx1 ../junk.7z . && "
        "zip -qr ../junk.zip .");
  fs::remove_all(dir / "junk");
  // Many folders each holding a page 0: two books, or too many entries.
  WriteFileBytes(dir / "folders60k.tar.gz", GzipMember(FoldersWithPageZero(60000)));
  WriteFileBytes(dir / "folders300k.tar.gz", GzipMember(FoldersWithPageZero(300000)));
  Shell(dir.Path(),
        "python3 -c \"import zipfile\n"
        "with zipfile.ZipFile('folders70k.zip', 'w') as z:\n"
        "  for i in range(70000): z.writestr('d%d/0' % i, '')\"");
  for (const char* name : {"zeros.zip", "zeros.7z", "zeros.iso", "zeros.lzh", "zeros.lha",
                           "zeros.tar.gz", "zeros.tgz"})
    WriteFileBytes(dir / name, std::string(1 << 20, '\0'));
  struct Case {
    const char* archive;
    const char* message;
  };
  const Case cases[] = {
      {"junk2g.tar.gz", "would unpack to more than 64 MB"},
      {"junk16g.tar.gz", "would unpack to more than 64 MB"},
      {"junk32s.tar.gz", "would unpack to more than 64 MB"},
      {"junk.7z", "would unpack to more than 64 MB"},
      {"junk.zip", "would unpack to more than 64 MB"},
      {"folders60k.tar.gz", "holds two books, in \"d0/\" and \"d1/\""},
      {"folders300k.tar.gz", "holds more than 65536 entries"},
      {"folders70k.zip", "holds more than 65536 entries"},
      {"zeros.zip", "is not a readable archive ("},
      {"zeros.7z", "is not a readable archive ("},
      {"zeros.iso", "is not a readable archive ("},
      {"zeros.lzh", "is not a readable archive ("},
      {"zeros.lha", "is not a readable archive ("},
      {"zeros.tar.gz", "is not a readable archive ("},
      {"zeros.tgz", "is not a readable archive ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    const RunResult result = RunKilledPastDeadline(dir / c.archive, dir.Path());
    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    const std::string line = "folio: " + (dir / c.archive).string() + " " + c.message;
    EXPECT_TRUE(result.err.starts_with(line)) << result.err;
    EXPECT_TRUE(result.err.ends_with(line.ends_with("(") ? ")\n" : line + "\n")) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

// An archive that is sound but empty is no book, as an empty folder is:
// zeros are an empty tar (a tar ends with blocks of zeros).
TEST(ArchiveRefusals, AnEmptyArchiveIsNoBook) {
  TempDir dir;
  WriteFileBytes(dir / "zeros.tar", std::string(1 << 20, '\0'));
  WriteFileBytes(dir / "empty.tar.gz", GzipMember(TarEnd()));
  Shell(dir.Path(), "python3 -c \"import zipfile; zipfile.ZipFile('empty.zip', 'w').close()\"");
  for (const char* name : {"zeros.tar", "empty.tar.gz", "empty.zip"}) {
    SCOPED_TRACE(name);
    const RunResult result = RunKilledPastDeadline(dir / name, dir.Path());
    EXPECT_EQ(result.status, 66);
    EXPECT_TRUE(result.err.starts_with("folio: no book in " + (dir / name).string() + ":"))
        << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

// An entry "../resume" (or "/resume") beside the book is not the book's
// position: R finds none, as with the folder. The same entry as "resume" is.
TEST(ArchivePaths, EntriesLeadingOutOfTheBookArePassedOver) {
  TempDir dir;
  CopySampleBook(dir / "book");
  const RunResult folder =
      HeadlessRun{.book = dir / "book", .keys = "R", .shots = dir / "want"}.Run();
  ASSERT_EQ(folder.status, 0) << folder.err;
  WriteFileBytes(dir / "book" / "resume", "12\r\n");
  Shell(dir / "book",
        "bsdtar -cf ../out.tar -s ',^resume$,../resume,' * && "
        "bsdtar -cf ../abs.tar -P -s ',^resume$,/resume,' * && "
        "bsdtar -cf ../in.tar *");
  const ScopedEnv state("XDG_STATE_HOME", (dir / "state").string());
  struct Case {
    const char* archive;
    bool resumes;
  };
  for (const Case c : {Case{"out.tar", false}, Case{"abs.tar", false}, Case{"in.tar", true}}) {
    SCOPED_TRACE(c.archive);
    const fs::path shots = dir / (std::string("shots-") + c.archive);
    const RunResult result =
        HeadlessRun{.book = dir / c.archive, .keys = "R", .shots = shots}.Run();
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(
        ReadPngShot(shots / "final.png").index == ReadPngShot(dir / "want" / "final.png").index,
        !c.resumes);
  }
}

}  // namespace
}  // namespace folio::testing

namespace folio::testing {
namespace {

// The position of an archived book goes to $XDG_STATE_HOME/folio/<hash>/,
// or ~/.local/state/folio/<hash>/ without it, and comes back on RESUME after
// the archive is renamed and moved; the archive itself is left as it was.
TEST(ArchiveResume, ThePositionRoundTripsThroughTheStateFolder) {
  struct Case {
    const char* name;
    bool xdg;
    const char* state_under;  // relative to the temporary folder
  };
  for (const Case c :
       {Case{"xdg", true, "xdg/folio"}, Case{"home", false, "home/.local/state/folio"}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    CopySampleBook(dir / "book");
    // The folder's own run gives the screen that RESUME to page 12 shows.
    const HeadlessRun to_page_12{.book = dir / "book", .keys = "nnnnnnnnnnnnq"};
    ASSERT_EQ(to_page_12.Run().status, 0);
    ASSERT_EQ(ReadFileBytes(dir / "book" / "resume"), "12\r\n");
    const HeadlessRun resume{.book = dir / "book", .keys = "R", .shots = dir / "want"};
    ASSERT_EQ(resume.Run().status, 0);
    fs::remove(dir / "book" / "resume");
    Shell(dir / "book", "zip -q ../book.zip *");
    const std::string archive = ReadFileBytes(dir / "book.zip");

    const ScopedEnv xdg("XDG_STATE_HOME",
                        c.xdg ? std::optional<std::string>((dir / "xdg").string()) : std::nullopt);
    const ScopedEnv home("HOME", (dir / "home").string());
    const RunResult quit = HeadlessRun{.book = dir / "book.zip", .keys = "nnnnnnnnnnnnq"}.Run();
    ASSERT_EQ(quit.status, 0) << quit.err;
    const auto state = FolderContents(dir / c.state_under);
    ASSERT_EQ(state.size(), 1u);
    EXPECT_TRUE(std::regex_match(state[0].first, std::regex("[0-9a-f]{16}/resume")))
        << state[0].first;
    EXPECT_EQ(state[0].second, "12\r\n");
    EXPECT_EQ(ReadFileBytes(dir / "book.zip"), archive);

    fs::create_directory(dir / "moved");
    fs::rename(dir / "book.zip", dir / "moved" / "renamed.zip");
    const RunResult resumed =
        HeadlessRun{.book = dir / "moved" / "renamed.zip", .keys = "R", .shots = dir / "got"}.Run();
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(ReadPngShot(dir / "got" / "final.png").index,
              ReadPngShot(dir / "want" / "final.png").index);
  }
}

}  // namespace
}  // namespace folio::testing
