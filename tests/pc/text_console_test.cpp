/*
 * Tests TextConsole, an 80x25 character screen with a 1-based cursor, and ReadConsoleLine, which
 * reads one line from a Keyboard fed by a parsed key script and echoes it on that console. The
 * console tests cover CR and LF as separate moves, wrapping after column 80, scrolling past row
 * 25, ClrScr, GotoXY bounds and RowText's trimming. ConsoleLineTest rebuilds the keyboard on every
 * Read over the same host and display, so the console keeps its contents and cursor between reads
 * in one test.
 */
#include "pc/text_console.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/console_input.h"
#include "pc/headless_host.h"
#include "pc/key_script.h"
#include "pc/keyboard.h"
#include "pc/runtime_error.h"

namespace folio {
namespace {

TEST(TextConsoleTest, StartsBlankWithTheCursorHome) {
  TextConsole console;
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 1);
  // RowText drops trailing blanks, so a blank row reads as "".
  for (int row = 1; row <= TextConsole::kRows; ++row) EXPECT_EQ(console.RowText(row), "");
  EXPECT_EQ(console.CharAt(80, 25), ' ');
}

TEST(TextConsoleTest, WriteLineEndsWithCrLf) {
  TextConsole console;
  console.GotoXY(5, 3);
  console.WriteLine("abc");
  // GotoXY(5, 3) leaves four leading blanks, which RowText keeps.
  EXPECT_EQ(console.RowText(3), "    abc");
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 4);
}

TEST(TextConsoleTest, CrAndLfMoveTheCursorSeparately) {
  TextConsole console;
  // After "abc" the LF moves down to row 2 still at column 4, where "de" lands; the CR returns to
  // column 1, and X fills it, giving "X  de".
  console.Write("abc\nde\rX");
  EXPECT_EQ(console.RowText(1), "abc");
  EXPECT_EQ(console.RowText(2), "X  de");
}

TEST(TextConsoleTest, WrapsAfterColumn80) {
  TextConsole console;
  console.GotoXY(79, 1);
  console.Write("xyz");
  EXPECT_EQ(console.CharAt(79, 1), 'x');
  EXPECT_EQ(console.CharAt(80, 1), 'y');
  EXPECT_EQ(console.RowText(2), "z");
  EXPECT_EQ(console.CursorColumn(), 2);
  EXPECT_EQ(console.CursorRow(), 2);
}

TEST(TextConsoleTest, ScrollsUpPastRow25) {
  TextConsole console;
  for (int line = 1; line <= 26; ++line) console.WriteLine("line " + std::to_string(line));
  EXPECT_EQ(console.RowText(1), "line 3");
  EXPECT_EQ(console.RowText(24), "line 26");
  EXPECT_EQ(console.RowText(25), "");
  EXPECT_EQ(console.CursorRow(), 25);

  // Filling the last cell of the screen scrolls at once.
  console.GotoXY(80, 25);
  // The wrap after the last cell scrolls straight away, so '!' ends up at the end of row 24.
  console.Write("!");
  EXPECT_EQ(console.RowText(1), "line 4");
  EXPECT_EQ(console.RowText(24).back(), '!');
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 25);
}

TEST(TextConsoleTest, ClrScrAndGotoXY) {
  TextConsole console;
  console.Write("text");
  console.ClrScr();
  EXPECT_EQ(console.RowText(1), "");
  EXPECT_EQ(console.CursorColumn(), 1);
  console.GotoXY(80, 25);
  EXPECT_EQ(console.CursorColumn(), 80);
  EXPECT_EQ(console.CursorRow(), 25);
  // Positions outside 1..80 and 1..25 leave the cursor where it was.
  console.GotoXY(81, 1);  // off the screen: ignored
  console.GotoXY(1, 0);
  EXPECT_EQ(console.CursorColumn(), 80);
  EXPECT_EQ(console.CursorRow(), 25);
}

TEST(TextConsoleTest, RowTextKeepsInnerBlanksAndControlGlyphs) {
  TextConsole console;
  // The explicit length carries the \x01 and the trailing blanks; only the trailing blanks are
  // trimmed.
  console.Write(std::string_view("a  \x01 b   ", 9));
  EXPECT_EQ(console.RowText(1), "a  \x01 b");
}

// ReadConsoleLine over a scripted keyboard.
class ConsoleLineTest : public ::testing::Test {
 protected:
  std::string Read(std::string_view script) {
    KeyScript parsed = ParseKeyScript(script);
    // A script that fails to parse would give the keyboard the wrong keys, so the error must be
    // empty.
    EXPECT_EQ(parsed.error, "");
    keyboard_.emplace(host_, display_, parsed.keys, nullptr);
    return ReadConsoleLine(*keyboard_, display_.text);
  }
  TextConsole& Console() { return display_.text; }

  HeadlessHost host_;
  Display display_;
  std::optional<Keyboard> keyboard_;
};

TEST_F(ConsoleLineTest, EchoesAndEndsAtEnter) {
  Console().GotoXY(10, 5);
  EXPECT_EQ(Read("Hello{Enter}"), "Hello");
  // Echo starts at the cursor, column 10, after nine blanks.
  EXPECT_EQ(Console().RowText(5), std::string(9, ' ') + "Hello");
  EXPECT_EQ(Console().CursorColumn(), 1);
  EXPECT_EQ(Console().CursorRow(), 6);
}

TEST_F(ConsoleLineTest, BackspaceAndEscEraseOnScreenToo) {
  // Backspace also removes the character from the screen, Esc clears the whole typed line, and
  // both do nothing on an empty line.
  EXPECT_EQ(Read("abc{Backspace}{Backspace}x{Enter}"), "ax");
  EXPECT_EQ(Console().RowText(1), "ax");
  Console().ClrScr();
  EXPECT_EQ(Read("abc{Esc}de{Enter}"), "de");
  EXPECT_EQ(Console().RowText(1), "de");
  Console().ClrScr();
  EXPECT_EQ(Read("{Backspace}{Esc}q{Enter}"), "q");
}

TEST_F(ConsoleLineTest, IgnoresControlAndExtendedKeys) {
  // The scan code of Up is 72, "H": it must not be typed.
  EXPECT_EQ(Read("a{Up}{Tab}{Ctrl+C}{F1}{#0}{#59}b{Enter}"), "ab");
  EXPECT_EQ(Console().RowText(1), "ab");
}

TEST_F(ConsoleLineTest, KeepsAtMost80Characters) {
  Console().GotoXY(5, 1);
  const std::string typed = std::string(80, 'x') + "yz";
  // Of 82 characters only 80 are kept; echoed from column 5, 76 fit on row 1, 4 wrap to row 2, and
  // Enter moves to row 3.
  EXPECT_EQ(Read(typed + "{Enter}"), std::string(80, 'x'));
  EXPECT_EQ(Console().RowText(1), std::string(4, ' ') + std::string(76, 'x'));
  EXPECT_EQ(Console().RowText(2), std::string(4, 'x'));
  EXPECT_EQ(Console().CursorRow(), 3);
}

TEST_F(ConsoleLineTest, BackspaceGoesBackOverAWrappedRow) {
  Console().GotoXY(79, 1);
  // From column 79, "a" and "b" fill row 1 and "c" wraps to row 2; the second Backspace goes back
  // over the wrap to erase "b".
  EXPECT_EQ(Read("abc{Backspace}{Backspace}{Enter}"), "a");
  EXPECT_EQ(Console().RowText(1), std::string(78, ' ') + "a");
  EXPECT_EQ(Console().RowText(2), "");
}

// Without an Enter the keys run out and Read throws KeyScriptEnded.
TEST_F(ConsoleLineTest, RunningOutOfKeysEndsTheRun) { EXPECT_THROW(Read("abc"), KeyScriptEnded); }

}  // namespace
}  // namespace folio
