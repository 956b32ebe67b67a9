/*
 * Drives a whole Pc built on a headless host, a book folder and a file printer inside a temporary
 * directory, then checks what it leaves behind: the events log with one JSON object per line, the
 * shot files the keyboard writes, the printer file and files read from the folder. Each event
 * carries the simulated clock at the time it is logged. Scripted keys are served first; with the
 * headless host, running out of script writes a final shot and throws KeyScriptEnded.
 */
#include "pc/pc.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "printing/file_printer.h"
#include "books/folder_book_files.h"
#include "pc/headless_host.h"
#include "pc/key_script.h"
#include "pc/runtime_error.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio {
namespace {

using testing::ReadPngShot;
using testing::TempDir;

// Splits text at each newline and drops the final empty piece; the test fails if the text does not
// end in a newline, since that last line would otherwise be lost silently.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "last line not ended";
  return lines;
}

class PcTest : public ::testing::Test {
 protected:
  // Builds the Pc in place from the fixture's host, folder and printer, so it writes into the
  // fixture's temporary directory; the script must parse cleanly, and shots are written only when
  // asked for.
  Pc& MakePc(std::string_view script = "", bool with_shots = false) {
    PcSetup setup;
    setup.events_path = dir_ / "events.jsonl";
    if (with_shots) setup.shots_dir = dir_ / "shots";
    KeyScript parsed = ParseKeyScript(script);
    EXPECT_EQ(parsed.error, "");
    setup.key_script = parsed.keys;
    pc_.emplace(host_, files_, printer_, setup);
    return *pc_;
  }
  std::vector<std::string> Events() { return Lines(dir_.Read("events.jsonl")); }

  TempDir dir_;
  HeadlessHost host_;
  FolderBookFiles files_{dir_.Path()};
  FilePrinter printer_{dir_ / "lpt1.prn"};
  std::optional<Pc> pc_;
};

TEST_F(PcTest, SpeakerEventsAndTheSimulatedClock) {
  Pc& pc = MakePc();
  // The events show 18 Hz is dropped without an event while 19 Hz is logged, repeated calls each
  // log again, and Delay(0) still logs a pause.
  pc.speaker.Sound(18);  // too low: nothing at all
  pc.speaker.Sound(440);
  pc.speaker.Sound(440);
  pc.speaker.Delay(0);
  pc.speaker.Delay(120);
  pc.speaker.NoSound();
  pc.speaker.NoSound();
  pc.speaker.Sound(19);
  pc.speaker.Delay(65535);
  // Only the two delays move the clock: 120 then 65535 milliseconds.
  EXPECT_EQ(host_.NowMs(), 120u + 65535u);
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          R"({"t":0,"e":"tone","hz":440})",
                          R"({"t":0,"e":"tone","hz":440})",
                          R"({"t":0,"e":"pause","ms":0})",
                          R"({"t":0,"e":"pause","ms":120})",
                          R"({"t":120,"e":"silence"})",
                          R"({"t":120,"e":"silence"})",
                          R"({"t":120,"e":"tone","hz":19})",
                          R"({"t":120,"e":"pause","ms":65535})",
                      }));
}

TEST_F(PcTest, ModesAndPalette) {
  Pc& pc = MakePc();
  // The two registration calls return 0 and 1 in this order.
  EXPECT_EQ(pc.video.RegisterBgiDriver(), 0);
  EXPECT_EQ(pc.video.RegisterBgiFont(), 1);
  pc.video.InitGraph(1, 4);
  EXPECT_EQ(pc.display.mode, VideoMode::kGraphics);
  pc.display.graphics.PutPixel(3, 3, 1);
  pc.video.SetPalette(0, 4);
  pc.video.SetPalette(0, 4);
  // SetPalette(0, 4) is what makes LitColour 4; the call for entry 1 leaves no event.
  pc.video.SetPalette(1, 9);  // no such entry in this mode
  EXPECT_EQ(pc.display.graphics.LitColour(), 4);

  pc.video.RestoreCrtMode();
  EXPECT_EQ(pc.display.mode, VideoMode::kText);
  pc.display.text.Write("chart");
  pc.video.SetGraphMode(4);
  // Back in graphics: cleared, lit pixels white again without a palette event.
  EXPECT_EQ(pc.display.graphics.LitColour(), kWhite);
  EXPECT_EQ(pc.display.graphics.GetPixel(3, 3), 0);

  pc.video.RestoreCrtMode();
  // Text mode is cleared on return too, with the cursor at column 1, row 1, so "chart" is gone.
  EXPECT_EQ(pc.display.text.RowText(1), "");
  EXPECT_EQ(pc.display.text.CursorColumn(), 1);
  EXPECT_EQ(pc.display.text.CursorRow(), 1);
  // CloseGraph while already in text mode still logs a text mode event.
  pc.video.CloseGraph();
  EXPECT_EQ(pc.display.mode, VideoMode::kText);

  EXPECT_EQ(Events(), (std::vector<std::string>{
                          R"({"t":0,"e":"mode","mode":"graphics"})",
                          R"({"t":0,"e":"palette","colour":4})",
                          R"({"t":0,"e":"palette","colour":4})",
                          R"({"t":0,"e":"mode","mode":"text"})",
                          R"({"t":0,"e":"mode","mode":"graphics"})",
                          R"({"t":0,"e":"mode","mode":"text"})",
                          R"({"t":0,"e":"mode","mode":"text"})",
                      }));
}

TEST_F(PcTest, ScriptedKeysAreShotBeforeTheirFirstByte) {
  // Each scripted key gets a shot numbered from 1, taken just before its first byte is read, so
  // the shot shows the screen the key answers; an extended key reads as 0 and then its scan code.
  Pc& pc = MakePc("a{Up}b{Ctrl+Break}z", true);
  pc.display.text.Write("first");
  EXPECT_EQ(pc.keyboard.ReadKey(), 'a');
  pc.display.text.Write(" second");
  EXPECT_EQ(pc.keyboard.ReadKey(), 0);
  EXPECT_EQ(pc.keyboard.ReadKey(), 72);  // the second byte: no shot of its own
  pc.video.InitGraph(1, 4);
  pc.display.graphics.PutPixel(10, 20, 1);
  EXPECT_EQ(pc.keyboard.ReadKey(), 'b');
  // Ctrl+Break is thrown as CtrlBreakExit rather than returned, yet still takes the fourth shot,
  // and no final shot follows it.
  EXPECT_THROW(pc.keyboard.ReadKey(), CtrlBreakExit);

  EXPECT_EQ(Lines(dir_.Read("shots/0001.txt"))[0], "first");
  EXPECT_EQ(Lines(dir_.Read("shots/0002.txt"))[0], "first second");
  // Shots taken in graphics mode are PNG files; text-mode shots are .txt files.
  EXPECT_EQ(ReadPngShot(dir_ / "shots/0003.png").At(10, 20), 1);
  EXPECT_TRUE(dir_.Exists("shots/0004.png"));  // Ctrl+Break has its number and shot
  EXPECT_FALSE(dir_.Exists("shots/0005.png"));
  EXPECT_FALSE(dir_.Exists("shots/final.png"));
}

TEST_F(PcTest, RunningOutOfScriptWritesTheFinalShotAndEnds) {
  Pc& pc = MakePc("{F1}", true);
  EXPECT_EQ(pc.keyboard.ReadKey(), 0);
  pc.display.text.Write("last screen");
  // F1's pending scan code is returned before the end of the script is noticed; only the next read
  // writes the final shot and throws.
  EXPECT_EQ(pc.keyboard.ReadKey(), 59);  // the pending byte comes before the end
  EXPECT_THROW(pc.keyboard.ReadKey(), KeyScriptEnded);
  EXPECT_EQ(Lines(dir_.Read("shots/final.txt"))[0], "last screen");
  // The script had one key, so only shot 0001 and the final shot exist.
  EXPECT_FALSE(dir_.Exists("shots/0002.txt"));
}

TEST(KeyboardTest, ScriptFirstThenTheRealKeyboardWithoutShots) {
  TempDir dir;
  // A real keyboard is asked only once the script is used up.
  auto host = testing::RecordingHost::Window({Key::Extended(80), Key::Char('q'), Key::Break()});
  Display display;
  ShotWriter shots(dir / "shots");
  Keyboard keyboard(host, display, ParseKeyScript("x").keys, &shots);
  EXPECT_EQ(keyboard.ReadKey(), 'x');
  EXPECT_EQ(keyboard.ReadKey(), 0);
  EXPECT_EQ(keyboard.ReadKey(), 80);
  EXPECT_EQ(keyboard.ReadKey(), 'q');
  EXPECT_THROW(keyboard.ReadKey(), CtrlBreakExit);
  EXPECT_TRUE(dir.Exists("shots/0001.txt"));
  EXPECT_FALSE(dir.Exists("shots/0002.txt"));
  EXPECT_FALSE(dir.Exists("shots/final.txt"));
}

TEST_F(PcTest, PrinterAndBookFolderFollowTheSetup) {
  Pc& pc = MakePc();
  // The folder file ends in CR LF, and ReadLine drops both.
  dir_.Write("help", "line\r\n");
  EXPECT_EQ(pc.files.OpenText("help", "page file").ReadLine(), "line");
  // The printer file is created on first write, not when the Pc is built.
  EXPECT_FALSE(dir_.Exists("lpt1.prn"));
  pc.printer.WriteLine("order");
  // Printed lines end in CR LF.
  EXPECT_EQ(dir_.Read("lpt1.prn"), "order\r\n");
}

}  // namespace
}  // namespace folio
