/*
 * Holds one table of every key the viewer obeys, grouped by screen. Each row's keys are a span
 * over a static array, so the names live for the whole program. ViewerKeys hands the table out as
 * it is, and KeyTableText lays it out for --help. A heading is printed each time a row's screen
 * differs from the row before it, so the rows of one screen must stay next to each other or that
 * heading appears twice.
 */
#include "app/key_table.h"

#include <algorithm>
#include <array>

namespace folio {

namespace {

using Keys = std::string_view[];

// The letters that share a code with an extended key's scan code act as that
// key where the viewer reads the code alone: P (80) as Down, ";" (59) as
// F1, D (68) as F10, and Alt or Ctrl with a function key whose scan code is
// a letter's code once upper-cased.
constexpr std::string_view kNext[] = {"N", "P", "Down", "Alt+F9"};
constexpr std::string_view kBack[] = {"B", "Up", "Alt+F1"};
constexpr std::string_view kHelp[] = {"H", ";", "F1"};
constexpr std::string_view kResume[] = {"R"};
constexpr std::string_view kGoTo[] = {"G"};
constexpr std::string_view kSearch[] = {"S"};
constexpr std::string_view kOrder[] = {"O"};
constexpr std::string_view kColour[] = {"C"};
constexpr std::string_view kLeft[] = {"Left", "K", "Alt+F4"};
constexpr std::string_view kRight[] = {"Right", "M", "Alt+F6"};
// One key array can back several rows: kEnter serves both the page and the index screens.
constexpr std::string_view kEnter[] = {"Enter"};
constexpr std::string_view kQuit[] = {"Q", "Esc"};
constexpr std::string_view kQuitToo[] = {"D", "F10", "Ctrl+F7"};
constexpr std::string_view kAnyKey[] = {"any key"};
constexpr std::string_view kDigits[] = {"0 to 9"};
constexpr std::string_view kBackspace[] = {"Backspace"};
constexpr std::string_view kIndexQuit[] = {"Q", "Esc", "PgDn"};
constexpr std::string_view kLineUp[] = {"Up", "H"};
constexpr std::string_view kLineDown[] = {"Down"};
constexpr std::string_view kScreenUp[] = {"PgUp", "I"};
constexpr std::string_view kScreenDown[] = {"PgDn"};
constexpr std::string_view kTop[] = {"Home", "G"};
constexpr std::string_view kEnd[] = {"End", "O"};
constexpr std::string_view kPrint[] = {"P"};
constexpr std::string_view kLeaveChart[] = {"Esc", "Q", "Enter"};
constexpr std::string_view kSearchEnter[] = {"Enter"};
constexpr std::string_view kSearchEsc[] = {"Esc"};
constexpr std::string_view kColourUp[] = {"Up"};
constexpr std::string_view kColourDown[] = {"Down"};
constexpr std::string_view kColourKeep[] = {"Enter", "Esc"};
constexpr std::string_view kFullScreen[] = {"Alt+Enter", "F11"};
constexpr std::string_view kCopy[] = {"Ctrl+Shift+C"};
constexpr std::string_view kSpeak[] = {"Ctrl+Shift+S"};

// Rows are listed in this order by --help. std::array deduces KeyRow and the count from the
// initialisers, so adding a row needs no size change.
constexpr std::array kRows{
    KeyRow{"page", kNext, "the next page"},
    KeyRow{"page", kBack, "the page before"},
    KeyRow{"page", kHelp, "the help page"},
    KeyRow{"page", kResume, "RESUME: the page the reader was on when folio last quit"},
    KeyRow{"page", kGoTo, "GOTO: the index"},
    KeyRow{"page", kSearch, "SEARCH, on every page"},
    KeyRow{"page", kOrder, "ORDER: the order form, on every page"},
    KeyRow{"page", kColour, "COLOR: the colour picker"},
    KeyRow{"page", kLeft, "move the highlight one button left"},
    KeyRow{"page", kRight, "move the highlight one button right"},
    KeyRow{"page", kEnter, "run the highlighted button"},
    KeyRow{"page", kQuit, "QUIT, keeping the page shown in the book's resume file"},
    KeyRow{"page", kQuitToo, "quit at once, as Q does"},
    KeyRow{"help", kAnyKey,
           "back to the page; an arrow or function key then acts on the page as well (Down "
           "turns it)"},
    KeyRow{"index", kDigits, "type an entry's number (nothing shows)"},
    KeyRow{"index", kBackspace, "take a digit back"},
    KeyRow{"index", kEnter, "go to the entry typed; with none, back to the page"},
    KeyRow{"index", kIndexQuit, "quit, keeping the page shown before the index"},
    KeyRow{"chart", kLineUp, "scroll up a line"},
    KeyRow{"chart", kLineDown, "scroll down a line"},
    KeyRow{"chart", kScreenUp, "up a screen"},
    KeyRow{"chart", kScreenDown, "down a screen"},
    KeyRow{"chart", kTop, "the top"},
    KeyRow{"chart", kEnd, "the end"},
    KeyRow{"chart", kPrint, "print the chart (Y when the printer is ready)"},
    KeyRow{"chart", kLeaveChart, "back to the index"},
    KeyRow{"search", kSearchEnter,
           "search for the words typed, or with none typed the next page found; any key "
           "leaves a page found"},
    KeyRow{"search", kSearchEsc, "back to the page shown before the search"},
    KeyRow{"colour picker", kColourUp, "the colour before"},
    KeyRow{"colour picker", kColourDown, "the next colour"},
    KeyRow{"colour picker", kColourKeep, "keep the colour shown"},
    KeyRow{"window", kFullScreen, "full screen, or a window again"},
    KeyRow{"window", kCopy, "copy the words on the screen"},
    KeyRow{"window", kSpeak, "read the screen aloud, or stop"},
};

}  // namespace

std::span<const KeyRow> ViewerKeys() { return kRows; }

std::string KeyTableText() {
  // As the options are shown: the keys, then what they do from column 23,
  // wrapped before column 80.
  constexpr std::size_t kDoesColumn = 22;
  // With 22 characters of lead, descriptions start in column 23. A width of 79 leaves each
  // description line at most 57 characters.
  constexpr std::size_t kWidth = 79;
  std::string text;
  // Starts empty, so the first row always prints its heading, "  page:".
  std::string_view screen;
  for (const KeyRow& row : kRows) {
    if (row.screen != screen) {
      screen = row.screen;
      text += "  ";
      text += screen;
      text += ":\n";
    }
    std::string line = "    ";
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
      if (i > 0) line += ", ";
      line += row.keys[i];
    }
    // Keys that reach column 23 take a line of their own. "    N, P, Down, Alt+F9" is exactly 22
    // characters, so its description starts on the next line. "    Alt+Enter, F11" is 18
    // characters and is padded to 22 instead.
    if (line.size() >= kDoesColumn) {
      text += line + "\n";
      line.clear();
    }
    line.resize(kDoesColumn, ' ');
    std::string_view rest = row.does;
    while (!rest.empty()) {
      std::size_t take = rest.size();
      // rfind finds the last space at most 57 characters into the rest, and the chunk stops before
      // that space, so no line passes column 79. With no such space, the whole rest is taken even
      // though it runs past the width.
      if (kDoesColumn + take > kWidth) take = rest.rfind(' ', kWidth - kDoesColumn);
      if (take == std::string_view::npos) take = rest.size();
      line += rest.substr(0, take);
      text += line + "\n";
      // Continuation lines begin with 22 spaces, so wrapped words line up under the description
      // column.
      line.assign(kDoesColumn, ' ');
      // Adding 1 to take drops the space the line broke at. The min keeps the final chunk, where
      // take is the whole rest, from stepping past the end.
      rest.remove_prefix(std::min(rest.size(), take + 1));
    }
  }
  return text;
}

}  // namespace folio
