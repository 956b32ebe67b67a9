// The words of the screen the viewer keeps beside its picture, read as a
// reader waiting for a key would find them on each kind of screen.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "pc/runtime_error.h"
#include "hosts/words_in_reading_order.h"
#include "shell/startup.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio {
namespace {

using Lines = std::vector<std::string>;

// Page 0 of the test book is replaced by this page. It tests which words are kept and how they are
// cut: the blank row of spaces in the text block is dropped, trailing spaces are trimmed, the byte
// above 127 stays as it is, and the rectangle adds no words.
constexpr const char* kPageWithWords =
    "bi 5C 320/30\nThe Title\n"
    "text 8/60\nFirst line of the block\n   \nsecond \xe1 line  \n~\n"
    "rectangle 10/20/30/40\n"
    "bi 2L 10/150\nsmall print\n";
constexpr const char* kHelp = "text 8/8\nHow to read:\nArrows move.\n~\n";
// The index row keeps its leading space and its dots as the words expected of the index screen.
constexpr const char* kGotoFile = "bi 2C 320/18\nIndex\ntext 30/42\n 1  Welcome ....  0\n~\n";

struct WordsCase {
  const char* name;
  // Given no key, the case reads the first screen; otherwise it reads the screen where the
  // script's last key leaves the viewer.
  const char* keys;  // then the viewer waits for the next one
  Lines words;
};

// The chart shows 20 rows at a time, then a blank row and the three-row footer. For example,
// "g14{Enter}{Down}{Down}" moves the window down two lines, so ChartWindow(3, 22) is expected.
Lines ChartWindow(int first, int last) {
  Lines rows;
  for (int line = first; line <= last; ++line) rows.push_back("parts line " + std::to_string(line));
  rows.push_back("");
  rows.push_back("  ****************************************************************************");
  rows.push_back("  Use arrow keys to scroll, <P> to print paper copy, <Esc> to exit this chart.");
  rows.push_back("  ****************************************************************************");
  return rows;
}

// The heading comes out with spaced letters. Each case appends its own "SEARCH FOR:" row, with the
// typed text in capitals.
const Lines kSearchScreen = {
    "S E A R C H",
    "Type a word or phrase and press <Enter>.",
    "The computer will take you to the first",
    "screen containing an exact match.",
    "Press <Esc> to",
    "return  to the",
    "main  program.",
    "Just press  <Enter>",
    "to see more screens",
    "containing the same",
    "word or phrase.",
};

Lines Plus(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

class ScreenWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ScreenWordsTest, AreTheLinesShownInReadingOrder) {
  std::map<std::string, std::string, std::less<>> book = testing::TestBookFiles();
  book["0"] = testing::Dos(kPageWithWords);
  book["help"] = testing::Dos(kHelp);
  book["goto"] = testing::Dos(kGotoFile);
  book["57"] = testing::Dos("text 8/8\nPage 57\n~\n");
  // Resuming with 'r' reads this page number, so it opens page 57. Page 57 shows ORDER on its menu
  // bar where page 0 shows SEARCH.
  book["resume"] = "57\r\n";
  testing::MemoryPc memory(GetParam().keys, book);
  // The script runs out while the viewer waits for its next key, so the display holds that waiting
  // screen.
  EXPECT_THROW(RunViewer(memory.pc), KeyScriptEnded);
  EXPECT_EQ(WordsOnScreen(memory.pc.display), GetParam().words);
}

// The menu bar adds only its highlighted item after these words. On page 0 that item starts at
// NEXT, so three lefts wrap round to COLOR.
const Lines kPageWords = {"The Title", "First line of the block", "second \xe1 line",
                          "small print"};

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenWordsTest,
    ::testing::Values(
        WordsCase{"page_with_text_blocks_and_big_text", "", Plus(kPageWords, {"NEXT"})},
        WordsCase{"highlight_moved", "{Right}{Right}{Right}", Plus(kPageWords, {"GOTO"})},
        WordsCase{"highlight_moved_back_past_the_first", "{Left}{Left}{Left}",
                  Plus(kPageWords, {"COLOR"})},
        WordsCase{
            "order_in_place_of_search", "r{Right}{Right}{Right}{Right}", {"Page 57", "ORDER"}},
        WordsCase{"help_page", "h", {"How to read:", "Arrows move."}},
        WordsCase{"index", "g", {"Index", " 1  Welcome ....  0"}},
        WordsCase{"index_while_typing_blind", "g1", {"Index", " 1  Welcome ....  0"}},
        WordsCase{"search_dialog_opened", "s", Plus(kSearchScreen, {"SEARCH FOR:"})},
        WordsCase{"search_dialog_typing", "sfin{Backspace}",
                  Plus(kSearchScreen, {"SEARCH FOR: FI"})},
        WordsCase{"search_dialog_again_with_no_match", "sxyzzy{Enter}",
                  Plus({"S E A R C H", "NO MATCH FOUND"},
                       Plus(Lines(kSearchScreen.begin() + 1, kSearchScreen.end()),
                            {"SEARCH FOR: XYZZY"}))},
        WordsCase{"search_dialog_closed", "sab{Esc}", Plus(kPageWords, {"NEXT"})},
        WordsCase{"colour_picker", "c",
                  Plus(kPageWords, {"Use the up or down arrow keys to change color, press "
                                    "<Enter> when done.",
                                    "NEXT"})},
        WordsCase{"colour_picker_closed", "c{Down}{Enter}", Plus(kPageWords, {"NEXT"})},
        WordsCase{"chart", "g14{Enter}", ChartWindow(1, 20)},
        WordsCase{"chart_scrolled", "g14{Enter}{Down}{Down}", ChartWindow(3, 22)}),
    testing::NameField{});

}  // namespace
}  // namespace folio
