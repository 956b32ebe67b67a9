// How a headless run ends, seen from outside the binary.
#include <gtest/gtest.h>

#include <string>

#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio {
namespace {

using testing::ReadPngShot;
using testing::ShotPath;
using testing::TempDir;

// Each test gets its own book folder, with the test book written at construction, and a separate
// work folder, so tests can tell which folder a file such as resume or lpt1.prn landed in.
class HeadlessRunTest : public ::testing::Test {
 protected:
  HeadlessRunTest() { testing::WriteTestBook(book_.Path()); }

  // Runs `run` over the test book, started in work_, with its shots and
  // events there.
  testing::RunResult Run(testing::HeadlessRun run) {
    // Overwrites any book, shots or events the test set, so tests only choose keys, printer and
    // extra arguments.
    run.book = book_.Path();
    run.shots = work_ / "shots";
    run.events = work_ / "events.jsonl";
    return run.Run(work_.Path());
  }

  TempDir book_;
  TempDir work_;
};

TEST_F(HeadlessRunTest, RunningOutOfKeysEndsWithTheFinalShotAndNothingElse) {
  // One key gives shot 0001 and then final.png when the script runs out; no resume is written to
  // the book and no printer file appears.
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

TEST_F(HeadlessRunTest, NoKeysAtAllStillGivesTheFinalShot) {
  const auto result = Run({});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "folio: key script ended\n");
  EXPECT_TRUE(work_.Exists("shots/final.png"));
  // With no keys there is no numbered shot at all, only the final one.
  EXPECT_FALSE(work_.Exists("shots/0001.png"));
}

TEST_F(HeadlessRunTest, CtrlBreakEndsWithStatus255AndNoReport) {
  // Ctrl+Break itself makes shot 1 and ends the run, so x is never taken and there is no second
  // shot, no final shot and no message.
  const auto result = Run({.keys = "{Ctrl+Break}x"});
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(std::filesystem::exists(ShotPath(work_ / "shots", 1, "png")));
  EXPECT_FALSE(std::filesystem::exists(ShotPath(work_ / "shots", 2, "png")));
  EXPECT_FALSE(work_.Exists("shots/final.png"));
  EXPECT_FALSE(book_.Exists("resume"));
}

TEST_F(HeadlessRunTest, KeysFromTheCommandLineComeBeforeTheFile) {
  // The file's line end falls inside a key name: line ends are not keys.
  work_.Write("keys", "{Ctrl\r\n+Break}");
  // {Right} from the command line makes shot 1, then the file's {Ctrl+Break}, joined across its
  // CRLF, makes shot 2 and gives status 255, so there is no shot 3.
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
  // Only the length, prefix and ending are checked against this template, so the address digits
  // may be anything.
  ASSERT_EQ(result.out.size(), std::string("Runtime error 002 at 0000:0000.\r\n").size())
      << result.out;
  EXPECT_EQ(result.out.rfind("Runtime error 002 at ", 0), 0u) << result.out;
  EXPECT_EQ(result.out.substr(result.out.size() - 3), ".\r\n");
  EXPECT_EQ(result.err, "folio: page file \"0\" not found in " + book_.Path().string() + "/\n");
}

// The order form from page 0, printed; the run then ends at the menu.
constexpr const char* kPrintOrderForm = "oY{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3";

// The default lpt1.prn lands in the starting folder, not the book; the relative "out/printed" also
// resolves from there and holds the same bytes.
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
  // Pointing the printer at a folder gives status 160, the run-time error on standard output, and
  // the system's reason on standard error.
  const auto result = Run({.keys = kPrintOrderForm, .printer = work_.Path()});
  EXPECT_EQ(result.status, 160);
  EXPECT_EQ(result.out.rfind("Runtime error 160 at ", 0), 0u) << result.out;
  EXPECT_EQ(result.err, "folio: cannot write to the printer file " + work_.Path().string() +
                            ": Is a directory\n");
}

}  // namespace
}  // namespace folio
