// How a headless run ends, seen from outside the binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio {
namespace {

using testing::ReadPngShot;
using testing::ShotPath;
using testing::TempDir;

// Each test gets a fresh book folder and a fresh work folder. The test book is written at
// construction, before any Run.
class HeadlessRunTest : public ::testing::Test {
 protected:
  HeadlessRunTest() { testing::WriteTestBook(book_.Path()); }

  // Runs `run` over the test book, started in work_, with its shots and
  // events there.
  testing::RunResult Run(testing::HeadlessRun run) {
    // These fields are always overwritten, so every result lands in work_. The binary is started
    // in work_, so a relative path such as the printer's "out/printed" is read from there.
    run.book = book_.Path();
    run.shots = work_ / "shots";
    run.events = work_ / "events.jsonl";
    return run.Run(work_.Path());
  }

  TempDir book_;
  TempDir work_;
};

// One key gives shot 1 and a final shot. The run writes no resume file into the book and no
// printer file. rfind(..., 0) == 0 checks that the events file begins with the graphics mode event
// at t 0.
TEST_F(HeadlessRunTest, RunningOutOfKeysEndsWithTheFinalShotAndNothingElse) {
  const auto result = Run({.keys = "{Right}"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "folio: key script ended\n");
  EXPECT_TRUE(std::filesystem::exists(ShotPath(work_ / "shots", 1, "png")));
  const auto final_shot = ReadPngShot(work_ / "shots" / "final.png");
  EXPECT_EQ(final_shot.width, 640);
  EXPECT_FALSE(book_.Exists("resume"));
  EXPECT_FALSE(work_.Exists("lpt1.prn"));
  EXPECT_EQ(work_.Read("events.jsonl").rfind(R"({"t":0,"e":"mode","mode":"graphics"})", 0), 0u);
}

// Every file under `dir` by its path inside it, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& dir) {
  // Keys are paths relative to `dir` and folders are skipped, so two runs in the same work folder
  // compare equal by their contents alone.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), dir).string()] =
          testing::ReadFileBytes(entry.path());
    }
  }
  return files;
}

// The reference comes from a run with no look options. Being larger than 3 shows it holds several
// shots besides the events file.
TEST_F(HeadlessRunTest, TheWindowsLookOptionsChangeNothingHeadless) {
  // They are the window's alone (its look, reading aloud): accepted, so that
  // one command line serves both kinds of run, and the shots stay the book's
  // own pixels.
  const std::string keys = "{Down}{Down}{F1}{Esc}{Alt+F9}";
  ASSERT_EQ(Run({.keys = keys}).status, 0);
  const auto reference = FilesUnder(work_.Path());
  ASSERT_GT(reference.size(), 3u);
  const std::vector<std::vector<std::string>> looks{
      {"--monitor", "green", "--scaling", "sharp"},
      {"--monitor=amber"},
      {"--monitor", "white", "--scaling=smooth"},
      {"--scaling", "sharp", "--monitor", "colour"},
      {"--speak"},  // no sound headless: nothing is read aloud
      {"--monitor", "green", "--speak"},
      {"--fullscreen"},
  };
  for (const auto& look : looks) {
    // The previous run's shots and events are removed, so a file a look run failed to make cannot
    // pass by being left over.
    std::filesystem::remove_all(work_ / "shots");
    std::filesystem::remove(work_ / "events.jsonl");
    const auto result = Run({.keys = keys, .extra = look});
    EXPECT_EQ(result.status, 0) << look.front() << ": " << result.err;
    EXPECT_EQ(result.err, "folio: key script ended\n");
    EXPECT_EQ(FilesUnder(work_.Path()), reference) << look.front();
  }
}

// With no key pressed, no numbered shot is made; only the final shot is.
TEST_F(HeadlessRunTest, NoKeysAtAllStillGivesTheFinalShot) {
  const auto result = Run({});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "folio: key script ended\n");
  EXPECT_TRUE(work_.Exists("shots/final.png"));
  EXPECT_FALSE(work_.Exists("shots/0001.png"));
}

// The run stops at Ctrl+Break, status 255, so the x after it is never read. The result is shot 1
// only, no final shot, and nothing on either stream.
TEST_F(HeadlessRunTest, CtrlBreakEndsWithStatus255AndNoReport) {
  const auto result = Run({.keys = "{Ctrl+Break}x"});
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(std::filesystem::exists(ShotPath(work_ / "shots", 1, "png")));
  EXPECT_FALSE(std::filesystem::exists(ShotPath(work_ / "shots", 2, "png")));
  EXPECT_FALSE(work_.Exists("shots/final.png"));
  EXPECT_FALSE(book_.Exists("resume"));
}

// Line ends are dropped, so the file reads as {Ctrl+Break}. The command line's {Right} comes first
// and makes shot 1, and the break makes shot 2 and ends the run, so there is no shot 3.
TEST_F(HeadlessRunTest, KeysFromTheCommandLineComeBeforeTheFile) {
  // The file's line end falls inside a key name: line ends are not keys.
  work_.Write("keys", "{Ctrl\r\n+Break}");
  const auto result =
      Run({.extra = {"--keys-file", (work_ / "keys").string(), "--keys", "{Right}"}});
  EXPECT_EQ(result.status, 255);
  EXPECT_TRUE(std::filesystem::exists(ShotPath(work_ / "shots", 2, "png")));
  EXPECT_FALSE(std::filesystem::exists(ShotPath(work_ / "shots", 3, "png")));
}

TEST_F(HeadlessRunTest, AMissingPageIsRunTimeError2OnStandardOutput) {
  std::filesystem::remove(book_ / "0");
  const auto result = Run({.keys = "{Right}"});
  EXPECT_EQ(result.status, 2);
  // Only the report's length and its ends are checked, so the address digits may be anything of
  // that width.
  ASSERT_EQ(result.out.size(), std::string("Runtime error 002 at 0000:0000.\r\n").size())
      << result.out;
  EXPECT_EQ(result.out.rfind("Runtime error 002 at ", 0), 0u) << result.out;
  EXPECT_EQ(result.out.substr(result.out.size() - 3), ".\r\n");
  EXPECT_EQ(result.err, "folio: page file \"0\" not found in " + book_.Path().string() + "/\n");
}

// The order form from page 0, printed; the run then ends at the menu.
constexpr const char* kPrintOrderForm = "oY{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3";

// By default the printer file lpt1.prn is made in the starting folder, not the book's. A relative
// printer path is resolved there too and gets the same bytes.
TEST_F(HeadlessRunTest, ThePrinterFileIsFoundFromTheStartingFolder) {
  const auto result = Run({.keys = kPrintOrderForm});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(work_.Exists("lpt1.prn"));
  EXPECT_FALSE(book_.Exists("lpt1.prn"));

  std::filesystem::create_directory(work_ / "out");
  const auto relative = Run({.keys = kPrintOrderForm, .printer = "out/printed"});
  EXPECT_EQ(relative.status, 0) << relative.err;
  EXPECT_EQ(work_.Read("out/printed"), work_.Read("lpt1.prn"));
}

TEST_F(HeadlessRunTest, AFailingPrinterIsRunTimeError160) {
  // Giving a folder as the printer file makes the write fail. The system's message is passed on to
  // standard error, and the run ends with status 160.
  const auto result = Run({.keys = kPrintOrderForm, .printer = work_.Path()});
  EXPECT_EQ(result.status, 160);
  EXPECT_EQ(result.out.rfind("Runtime error 160 at ", 0), 0u) << result.out;
  EXPECT_EQ(result.err, "folio: cannot write to the printer file " + work_.Path().string() +
                            ": Is a directory\n");
}

}  // namespace
}  // namespace folio
