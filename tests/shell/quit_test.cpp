#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "platform/runtime_error.h"
#include "shell/resume.h"
#include "shell/startup.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteTestBook;

constexpr std::string_view kMessage =
    "Unable to record \"resume\" location, probably disk is write-protected.";

PcSetup SetupFor(const TempDir& book) {
  PcSetup setup;
  setup.book_dir = book.Path();
  return setup;
}

std::size_t EntryCount(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// "resume" cannot be replaced while a folder holds its name.
TEST(Quit, TellsTheReaderForFiveSecondsWhenThePositionCannotBeRecorded) {
  TempDir book;
  fs::create_directory(book / "resume");
  HeadlessHost host;
  Pc pc(host, SetupFor(book));
  Viewer viewer{pc, State{}};
  pc.video.InitGraph(1, 4);
  // Settings a command may leave behind; the message must not take them on.
  Surface& screen = pc.display.graphics;
  screen.Bar(0, 0, 639, 199);
  screen.SetColor(0);
  screen.SetTextStyle(kTriplexFont, kHorizDir, 5);
  screen.SetTextJustify(kCenterText, kCenterText);
  screen.MoveTo(300, 100);
  viewer.state.current_page = 12;

  EXPECT_THROW(Quit(viewer), QuitExit);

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

// A window whose keys run out by the reader closing it.
class ClosingWindowHost : public HeadlessHost {
 public:
  bool HasKeyboard() const override { return true; }
  Key WaitKey(const Display& /*display*/) override { throw WindowClosed(); }
};

TEST(RunViewer, ClosingTheWindowRecordsThePageAsQuitDoes) {
  TempDir book;
  WriteTestBook(book.Path());
  ClosingWindowHost host;
  PcSetup setup = SetupFor(book);
  setup.key_script = {Key::Char('n'), Key::Extended(80), Key::Char('N')};
  Pc pc(host, setup);

  EXPECT_THROW(RunViewer(pc), WindowClosed);
  EXPECT_EQ(book.Read("resume"), "3\r\n");
}

}  // namespace
}  // namespace folio
