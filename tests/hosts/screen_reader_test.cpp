// What is said of each screen a reader waits on: a walk of screen changes,
// each with what the speech is asked to say and when it is cut short.

#include "hosts/screen_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/recording_speech.h"
#include "hosts/spoken_line.h"

namespace folio {
namespace {

using Heard = std::vector<std::string>;

// One step of the walk. `change` edits the single Display shared by every step, so each step
// starts from the screen the previous one left.
struct Transition {
  const char* what;
  std::function<void(Display&)> change;
  Heard heard;  // since the transition before
};

// Repaints the whole graphics page: clears it, records each line as drawn words and sets the
// highlighted button, where "" means none is highlighted, as on the search screen.
void PaintPage(Display& d, std::vector<std::string> lines, const char* button = "NEXT") {
  d.mode = VideoMode::kGraphics;
  d.graphics.ClearDevice();
  for (const std::string& line : lines) d.graphics.Words().AddDrawn(line);
  d.graphics.Words().selected_button = button;
}

// Rows are 1-based, and each is first blanked with 80 spaces, so a shorter line leaves nothing of
// the one it replaces.
void WriteRows(Display& d, const std::vector<std::string>& rows, int first_row = 1) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    d.text.GotoXY(1, first_row + static_cast<int>(i));
    d.text.Write(std::string(80, ' '));
    d.text.GotoXY(1, first_row + static_cast<int>(i));
    d.text.Write(rows[i]);
  }
}

// Order matters because the reader compares each screen with the last one it read. Every step that
// says anything starts with "cancel", cutting off the speech before it. Dotted leaders are spoken
// as blanks and rows of stars not at all. One new character is spoken as a character, and several
// at once as words.
const std::vector<Transition> kWalk = {
    {"a page waiting for a key",
     [](Display& d) {
       // The first read of a page says each line, then the highlighted button.
       PaintPage(d, {"The Book", "a guided tour ......... 5"});
     },
     {"cancel", "say The Book", "say a guided tour   5", "say NEXT"}},
    {"nothing new", [](Display&) {}, {}},
    {"the highlight moves",
     [](Display& d) { d.graphics.Words().selected_button = "RESUME"; },
     {"cancel", "say RESUME"}},
    {"the same page painted again",
     [](Display& d) { PaintPage(d, {"The Book"}, "RESUME"); },
     {"cancel", "say The Book", "say RESUME"}},
    {"a box opens over it",
     [](Display& d) { d.graphics.Words().dialog = "Use the arrow keys, press <Enter>."; },
     {"cancel", "say Use the arrow keys, press <Enter>."}},
    {"the search dialog",
     [](Display& d) {
       // Spaced-out capitals are spoken as one joined word, and the dialog's trailing blank is
       // dropped.
       PaintPage(d, {"S E A R C H", "Type a word or phrase"}, "");
       d.graphics.Words().dialog = "SEARCH FOR: ";
     },
     {"cancel", "say SEARCH", "say Type a word or phrase", "say SEARCH FOR:"}},
    {"a character typed",
     [](Display& d) { d.graphics.Words().dialog += "W"; },
     {"cancel", "character W"}},
    {"a blank typed",
     [](Display& d) { d.graphics.Words().dialog += " "; },
     {"cancel", "character  "}},
    {"a byte 0 typed (an extended key's first)",
     [](Display& d) { d.graphics.Words().dialog += '\0'; },
     {"cancel", "character  "}},
    {"an accented letter typed",
     [](Display& d) { d.graphics.Words().dialog += "\x82"; },
     {"cancel", "character \xC3\xA9"}},
    {"one rubbed out",
     [](Display& d) { d.graphics.Words().dialog.pop_back(); },
     {"cancel", "say SEARCH FOR: W"}},
    {"a chart in text mode",
     [](Display& d) {
       // In text mode the rows are read, and the rows of stars around the help line are not
       // spoken.
       d.mode = VideoMode::kText;
       d.text.ClrScr();
       WriteRows(d, {"Parts", "", "hub ....... 2", "spoke ..... 36"});
       WriteRows(d, {"  *****************", "  Use arrow keys to scroll", "  *****************"},
                 22);
     },
     {"cancel", "say Parts", "say hub   2", "say spoke   36", "say Use arrow keys to scroll"}},
    {"scrolled a line",
     [](Display& d) {
       // Only rows whose text changed are said; the blank first row and the unchanged help line
       // are not.
       WriteRows(d, {"", "hub ....... 2", "spoke ..... 36", "rim ....... 1"});
     },
     {"cancel", "say hub   2", "say spoke   36", "say rim   1"}},
    {"cleared and scrolled back",
     [](Display& d) {
       // Back to the first chart screen after a clear: "Parts" and the rows are said again, but
       // the help line, unchanged, is not.
       d.text.ClrScr();
       WriteRows(d, {"Parts", "", "hub ....... 2", "spoke ..... 36"});
       WriteRows(d, {"  *****************", "  Use arrow keys to scroll", "  *****************"},
                 22);
     },
     {"cancel", "say Parts", "say hub   2", "say spoke   36"}},
    {"cleared to show the same again",
     [](Display& d) {
       // The same rows written after another clear are said in full, help line included.
       d.text.ClrScr();
       WriteRows(d, {"Parts", "", "hub ....... 2", "spoke ..... 36"});
       WriteRows(d, {"  *****************", "  Use arrow keys to scroll", "  *****************"},
                 22);
     },
     {"cancel", "say Parts", "say hub   2", "say spoke   36", "say Use arrow keys to scroll"}},
    {"an order form question",
     [](Display& d) {
       d.text.ClrScr();
       WriteRows(d, {"Please type your name: "}, 12);
       // Leaves the cursor on row 14, where the next steps' typed answer lands.
       d.text.GotoXY(1, 14);
     },
     {"cancel", "say Please type your name:"}},
    {"its answer typed", [](Display& d) { d.text.Write("A"); }, {"cancel", "character A"}},
    {"typed ahead", [](Display& d) { d.text.Write("da"); }, {"cancel", "say da"}},
    {"the question asked again on a cleared screen",
     [](Display& d) {
       // The same question written again after a clear is repeated, though its text did not
       // change.
       d.text.ClrScr();
       WriteRows(d, {"Please type your name: "}, 12);
     },
     {"cancel", "say Please type your name:"}},
    {"a blank screen", [](Display& d) { PaintPage(d, {}, ""); }, {"cancel"}},
};

// Speech is cleared before each Read, so each step's expectation holds only what that step's
// change caused.
TEST(ScreenReader, SaysWhatAListenerNeedsOfEachScreenAndCutsTheOldShort) {
  Display display;
  ScreenReader reader;
  RecordingSpeech speech;
  for (const Transition& step : kWalk) {
    SCOPED_TRACE(step.what);
    step.change(display);
    speech.Clear();
    reader.Read(display, speech);
    EXPECT_EQ(speech.Heard(), step.heard);
  }
}

// Forget drops what the reader remembered, so the unchanged page is read in full again rather than
// not at all.
TEST(ScreenReader, ReadsTheScreenWholeAgainAfterForgetting) {
  Display display;
  PaintPage(display, {"Words"});
  ScreenReader reader;
  RecordingSpeech speech;
  reader.Read(display, speech);
  reader.Forget();
  speech.Clear();
  reader.Read(display, speech);
  EXPECT_EQ(speech.Heard(), (Heard{"cancel", "say Words", "say NEXT"}));
}

struct SpokenCase {
  std::string_view line;
  const char* spoken;
};

// A run of dots becomes one blank and the line is trimmed, so "Wait..." followed by " then" gives
// two blanks. Lines of only stars or box pieces say nothing, and spaced single letters are joined
// unless the line is too short. Accented bytes come out as UTF-8, and bytes 0 and 255 count as
// blanks.
TEST(SpokenLine, LeavesOutDecorationAndJoinsSpacedOutWords) {
  const std::vector<SpokenCase> cases = {
      {"plain words.", "plain words."},
      {"Wait... then go", "Wait  then go"},
      {" 4  The commands ........    7", "4  The commands      7"},
      {"************", ""},
      {"\xC4\xC4\xC4\xC4 \xB3 \xDB", ""},  // box pieces and a block
      {"S E A R C H", "SEARCH"},
      {"  A line  ", "A line"},
      {"a B", "a B"},  // too short to be a spaced-out word
      {"caf\x82 \xE1", "caf\xC3\xA9 \xC3\x9F"},
      {"-- 12 --", "-- 12 --"},
      {std::string_view("\0\xFF word\xFF\0", 9), "word"},  // bytes that show as blanks
  };
  for (const SpokenCase& c : cases) EXPECT_EQ(SpokenLine(c.line), c.spoken) << c.line;
}

}  // namespace
}  // namespace folio
