// The pointer's keys: the viewer is run in memory to the screen it waits
// on, and a click or a turn of the wheel there must be the keys a reader
// would press.

#include "hosts/pointer_keys.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hosts/picture_area.h"
#include "pc/key_script.h"
#include "pc/runtime_error.h"
#include "sessions/start_screen.h"
#include "shell/startup.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio {
namespace {

using testing::MemoryPc;
using testing::TestBookFiles;

// The index of this book: entry lines on the text grid, 9 pixels a row.
constexpr const char* kIndex =
    "bi 2C 320/18\nIndex\n"
    "text 30/42\n 1  Welcome ....  0\n12  Pitfalls ..  54\n   see also 16\n~\n";

constexpr PointerAction kClick = PointerAction::kClick;
constexpr PointerAction kOn = PointerAction::kWheelOn;
constexpr PointerAction kBack = PointerAction::kWheelBack;

struct PointerCase {
  const char* name;
  const char* before;  // the keys that lead to the screen
  PointerEvent event;
  const char* keys;  // what the pointer must press, as a key script
};

// The bar's buttons are 80 pixels wide along rows 188 to 198; NEXT (3) is
// highlighted at the start.
const PointerCase kPointerCases[] = {
    {"ClickOnTheHighlightedNextIsEnter", "", {kClick, 200, 193}, "{Enter}"},
    {"ClickOnHelpMovesLeftTwice", "", {kClick, 40, 193}, "{Left}{Left}{Enter}"},
    {"ClickOnResumeMovesRightOnce", "", {kClick, 242, 189}, "{Right}{Enter}"},
    {"ClickOnColorGoesTheShorterWayRound", "", {kClick, 638, 197}, "{Left}{Left}{Left}{Enter}"},
    {"ClickOnColorFromHelpWrapsLeft", "{Left}{Left}", {kClick, 600, 193}, "{Left}{Enter}"},
    {"HalfWayRoundGoesRight",
     "{Left}{Left}",
     {kClick, 330, 193},
     "{Right}{Right}{Right}{Right}{Enter}"},
    {"ClickOnADividerIsNothing", "", {kClick, 160, 193}, ""},
    {"ClickOnTheBarsFrameIsNothing", "", {kClick, 200, 187}, ""},
    {"ClickOnThePageIsNothing", "", {kClick, 320, 100}, ""},
    {"WheelOnIsNext", "n", {kOn, 10, 10}, "{Down}"},
    {"WheelBackIsBack", "n", {kBack, 10, 10}, "{Up}"},
    {"TheColourPickersBoxTakesNoClick", "c", {kClick, 200, 193}, ""},
    {"TheColourPickersBoxTakesNoWheel", "c", {kOn, 200, 100}, ""},
    {"TheSearchsEntryTakesNoClick", "s", {kClick, 200, 193}, ""},
    {"ClickOnHelpGoesOnWithABlank", "h", {kClick, 320, 100}, " "},
    {"WheelOnHelpIsNothing", "h", {kOn, 320, 100}, ""},
    {"ClickOnAnIndexEntryTypesItsNumber", "g", {kClick, 40, 45}, "1{Enter}"},
    {"ClickAnywhereOnTheEntrysLine", "g", {kClick, 180, 58}, "12{Enter}"},
    {"ClickPastTheLinesEndIsNothing", "g", {kClick, 300, 45}, ""},
    {"ClickBetweenLinesIsNothing", "g", {kClick, 40, 50}, ""},
    {"ALineNotStartingWithANumberIsNothing", "g", {kClick, 100, 63}, ""},
    {"ClickOnTheIndexTitleIsNothing", "g", {kClick, 320, 22}, ""},
    {"WheelOnTheIndexIsNothing", "g", {kOn, 40, 45}, ""},
    {"WheelOnAChartScrollsDown", "g14{Enter}", {kOn, 0, 0}, "{Down}"},
    {"WheelBackOnAChartScrollsUp", "g14{Enter}", {kBack, 0, 0}, "{Up}"},
    // The help line, row 23 (y 176..183): "  Use arrow keys to scroll, <P> to
    // print paper copy, <Esc> to exit this chart." <P> is columns 29..31,
    // <Esc> 53..57.
    {"ClickOnTheChartsPIsP", "g14{Enter}", {kClick, 29 * 8 - 4, 180}, "P"},
    {"ClickOnTheChartsEscIsEsc", "g14{Enter}", {kClick, 56 * 8 + 2, 176}, "{Esc}"},
    {"ClickBesideTheNamedKeysIsNothing", "g14{Enter}", {kClick, 33 * 8, 180}, ""},
    {"ClickOnAChartLineIsNothing", "g14{Enter}", {kClick, 40, 4}, ""},
    {"ClickOnTheChartsHelpWordsIsNothing", "g14{Enter}", {kClick, 10 * 8, 180}, ""},
    // "Is printer ready? (Y/N) " on row 12: Y is column 20, N column 22.
    {"ClickOnThePrinterQuestionsYIsY", "g14{Enter}P", {kClick, 19 * 8 + 4, 92}, "Y"},
    {"ClickOnThePrinterQuestionsNIsN", "g14{Enter}P", {kClick, 21 * 8 + 1, 88}, "N"},
    {"ClickBetweenTheOfferedLettersIsNothing", "g14{Enter}P", {kClick, 20 * 8 + 4, 92}, ""},
    {"ClickOnTheQuestionsBracketIsNothing", "g14{Enter}P", {kClick, 18 * 8 + 4, 92}, ""},
    {"ClickOnTheQuestionIsNothing", "g14{Enter}P", {kClick, 4, 92}, ""},
    {"ClickOffThePictureIsNothing", "", {kClick, 200, 200}, ""},
};

class PointerKeysTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerKeysTest, PressesTheKeysAReaderWould) {
  const PointerCase& c = GetParam();
  auto book = TestBookFiles();
  book["goto"] = testing::Dos(kIndex);
  MemoryPc memory(c.before, book);
  EXPECT_THROW(RunViewer(memory.pc), KeyScriptEnded);
  const KeyScript expected = ParseKeyScript(c.keys);
  ASSERT_EQ(expected.error, "");
  const std::vector<Key> keys = KeysForPointer(c.event, memory.pc.display);
  EXPECT_EQ(keys, std::vector<Key>(expected.keys.begin(), expected.keys.end()));
}

INSTANTIATE_TEST_SUITE_P(Screens, PointerKeysTest, ::testing::ValuesIn(kPointerCases),
                         testing::NameField());

// The start screen's books: a click on one moves the mark there and opens
// it, as Up, Down and Enter would.
TEST(PointerKeys, AClickOnABookOfTheStartScreenMovesTheMarkThereAndOpensIt) {
  StartScreen screen = ShelfScreen("", {{"one", {}}, {"two", {}}, {"three", {}}}, std::nullopt);
  struct Click {
    std::size_t marked;
    int row;  // of the text screen: the heading is row 10, the books 11 on
    const char* keys;
  };
  const Click clicks[] = {
      {0, 13, "{Down}{Down}{Enter}"},
      {2, 11, "{Up}{Up}{Enter}"},
      {1, 12, "{Enter}"},
      {0, 10, ""},  // the heading
      {0, 14, ""},  // below the list
      {0, 5, ""},   // "No book is open."
  };
  for (const Click& click : clicks) {
    Display display;
    display.mode = VideoMode::kText;
    WriteStartScreen(screen, click.marked, std::nullopt, display.text);
    const std::vector<Key> keys =
        KeysForPointer({kClick, 8 * 8 + 3, (click.row - 1) * 8 + 4}, display);
    const KeyScript expected = ParseKeyScript(click.keys);
    EXPECT_EQ(keys, std::vector<Key>(expected.keys.begin(), expected.keys.end()))
        << "marked " << click.marked << ", row " << click.row;
  }
  // Asking for a path or with the desktop's chooser open, Enter would not
  // open a book of the list: it shows no mark, and a click is nothing.
  for (const bool choosing : {false, true}) {
    Display asking;
    asking.mode = VideoMode::kText;
    WriteStartScreen(screen, 0, choosing ? std::nullopt : std::optional<std::string>("/bo"),
                     choosing, asking.text);
    EXPECT_EQ(KeysForPointer({kClick, 8 * 8 + 3, 12 * 8 + 4}, asking), std::vector<Key>{})
        << "choosing " << choosing;
  }
}

// Clicking each button from each highlighted one, then pressing the keys,
// runs the button's command: the screen is the one its letter key shows.
TEST(PointerKeys, EveryButtonFromEveryHighlightRunsItsCommand) {
  // The letter key of each button's command.
  const char* const letters[] = {"h", "b", "n", "r", "", "g", "s", "c"};
  for (int from = 0; from < 8; ++from) {
    for (int to = 0; to < 8; ++to) {
      if (to == 4) continue;  // QUIT ends the run: nothing is left to compare
      std::string moves;
      for (int i = 0; i < from; ++i) moves += "{Right}";
      // From button 1: Left twice from the starting NEXT.
      const std::string before = "{Left}{Left}n" + moves;
      MemoryPc setup(before, TestBookFiles());
      EXPECT_THROW(RunViewer(setup.pc), KeyScriptEnded);
      const std::vector<Key> clicked =
          KeysForPointer({kClick, to * 80 + 40, 193}, setup.pc.display);
      // The pointer's keys after the ones before, against the letter key.
      PcSetup pointer_setup;
      pointer_setup.key_script = ParseKeyScript(before).keys;
      pointer_setup.key_script.insert(pointer_setup.key_script.end(), clicked.begin(),
                                      clicked.end());
      MemoryPc pointed("", TestBookFiles(), pointer_setup);
      EXPECT_THROW(RunViewer(pointed.pc), KeyScriptEnded);
      MemoryPc typed(before + letters[to], TestBookFiles());
      EXPECT_THROW(RunViewer(typed.pc), KeyScriptEnded);
      const Surface& a = pointed.pc.display.graphics;
      const Surface& b = typed.pc.display.graphics;
      int differences = 0;
      for (int16_t y = 0; y < 187; ++y)
        for (int16_t x = 0; x < 640; ++x) differences += a.GetPixel(x, y) != b.GetPixel(x, y);
      EXPECT_EQ(differences, 0) << "from button " << from + 1 << " to " << to + 1;
    }
  }
}

struct PlaceCase {
  int x, y, width, height;
  std::optional<PicturePoint> point;
};

TEST(PointOnPicture, MapsTheWindowsPointsBackToThe640x200Picture) {
  const PlaceCase cases[] = {
      {0, 0, 640, 480, PicturePoint{0, 0}},
      {639, 479, 640, 480, PicturePoint{639, 199}},
      {320, 240, 640, 480, PicturePoint{320, 100}},
      {959, 719, 960, 720, PicturePoint{639, 199}},
      // A wide window: bars left and right of a 800x600 picture at x 200.
      {199, 300, 1200, 600, std::nullopt},
      {200, 300, 1200, 600, PicturePoint{0, 100}},
      {999, 599, 1200, 600, PicturePoint{639, 199}},
      {1000, 300, 1200, 600, std::nullopt},
      // A tall one: bars above and below.
      {100, 49, 400, 400, std::nullopt},
      {100, 50, 400, 400, PicturePoint{160, 0}},
      {-1, 10, 640, 480, std::nullopt},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(PointOnPicture(c.x, c.y, c.width, c.height), c.point)
        << c.x << "," << c.y << " in " << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace folio
