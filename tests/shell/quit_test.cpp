#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "books/folder_book_files.h"
#include "pc/memory_book_files.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"
#include "pc/runtime_error.h"
#include "shell/resume.h"
#include "shell/startup.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr std::string_view kMessage =
    "Unable to record \"resume\" location, probably disk is write-protected.";

std::size_t EntryCount(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// "resume" cannot be replaced while a folder holds its name.
TEST(Quit, TellsTheReaderForFiveSecondsWhenThePositionCannotBeRecorded) {
  TempDir book;
  fs::create_directory(book / "resume");
  testing::RecordingHost host;
  FolderBookFiles files(book.Path());
  MemoryPrinter printer;
  Pc pc(host, files, printer, PcSetup{});
  pc.video.InitGraph(kCgaDriver, kCgaHighResMode);
  // Settings a command may leave behind; the message must not take them on.
  Surface& screen = pc.display.graphics;
  screen.Bar(0, 0, 639, 199);
  screen.SetColor(0);
  screen.SetTextStyle(kTriplexFont, kHorizDir, 5);
  screen.SetTextJustify(kCenterText, kCenterText);
  screen.MoveTo(300, 100);
  EXPECT_THROW(Quit(12, pc), QuitExit);

  Surface expected;
  expected.Reset();
  expected.OutTextXY(0, 0, kMessage);  // colour 1, 8x8 font, left and top
  EXPECT_TRUE(screen.Pixels() == expected.Pixels());
  EXPECT_EQ(host.NowMs(), 5000u);
  EXPECT_EQ(pc.display.mode, VideoMode::kText);
  EXPECT_TRUE(fs::is_directory(book / "resume"));
  EXPECT_EQ(EntryCount(book / "resume"), 0u);
  EXPECT_EQ(EntryCount(book.Path()), 1u);  // no temporary file left beside it
}

TEST(RunViewer, ClosingTheWindowRecordsThePageAsQuitDoes) {
  // A window whose keys run out by the reader closing it.
  auto host = testing::RecordingHost::Window({});
  MemoryBookFiles files(testing::TestBookFiles());
  MemoryPrinter printer;
  PcSetup setup;
  setup.key_script = {Key::Char('n'), Key::Extended(80), Key::Char('N')};
  Pc pc(host, files, printer, setup);

  EXPECT_THROW(RunViewer(pc), WindowClosed);
  EXPECT_EQ(files.Files().at("resume"), "3\r\n");
}

}  // namespace
}  // namespace folio
