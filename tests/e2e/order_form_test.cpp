// ORDER through the real binary: the questions on the text screen, the
// printer file to the byte, and the return to graphics mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing {
namespace {

// The form's fixed lines, before and after the reader's details.
constexpr std::string_view kFormHeading =
    "                           Order form\n"
    "                         MAPLEBROOK SOFT\n"
    "                          P.O. Box 4417\n"
    "                       Quillmere, ZZ 00000\n"
    "                           555-555-0142\n"
    "\n"
    "  Ship to:\n"
    "\n";
// Each printed form is kFormHeading, then the case's ship-to lines, then these lines, passed
// through Dos. Counting LFs, the heading has 8 and this part 29, so a form's line count is 37 plus
// its ship-to lines.
constexpr std::string_view kFormProducts =
    "\n"
    "  Qty.   Product                          price each  subtotal\n"
    "  =====  ===============================  ==========  ========\n"
    "\n"
    "  _____  _Registration: GEARWISE MANUAL_  ___$9.95__  ________\n"
    "          (free with any purchase below)\n"
    "\n"
    "  _____  _RECIPE FILER__________________  ___$9.95__  ________\n"
    "\n"
    "  _____  _THE LIMERICK FACTORY__________  ___$9.95__  ________\n"
    "\n"
    "  _____  _YARD WORK MADE QUICK & SIMPLE_  ___$9.95__  ________\n"
    "\n"
    "  _____  _THE KNOT BOOK_________________  ___$9.95__  ________\n"
    "\n"
    "  _____  _LISTKEEPER____________________  ___$9.95__  ________\n"
    "\n"
    "  _____  _SIDE INCOME STARTER PLAN _____  ___$9.95__  ________\n"
    "\n"
    "  _____  _SHEET-METAL SOLDERING COACH___  ___$9.95__  ________\n"
    "\n"
    "                                                total:________\n"
    "\n"
    "  There is no charge for postage, handling or tax!\n"
    "\n"
    "  Send  check, money order or cash  to MAPLEBROOK  SOFT, P.O.\n"
    "  Box 4417 Quillmere, ZZ 00000.\n"
    "\n"
    "\n";

// The screen modes entered, in order, from an --events file.
std::vector<std::string> ModeEvents(const std::string& events) {
  std::vector<std::string> modes;
  // Each mode event is found by this key sequence, and its value is the text from just after it up
  // to the next quote. Searching again from at + 1 lists every mode in the order the file holds
  // them.
  const std::string marker = R"("e":"mode","mode":")";
  for (std::size_t at = events.find(marker); at != std::string::npos;
       at = events.find(marker, at + 1)) {
    const std::size_t begin = at + marker.size();
    modes.push_back(events.substr(begin, events.find('"', begin) - begin));
  }
  return modes;
}

struct FormCase {
  const char* name;
  std::string keys;     // from the menu on page 0
  // With the trailing disk-size line: the last ship-to line before kFormProducts.
  std::string ship_to;  // the form's lines 9 to 17, LF-ended
  // The number of '\n' in the printed file: 8 heading lines, the ship-to lines and 29 product
  // lines. EveryLine has 8 ship-to lines, giving 8 + 8 + 29 = 45.
  int form_lines;
};

class OrderFormPrintTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(OrderFormPrintTest, PrintsTheFormAndReturnsToGraphics) {
  const FormCase& c = GetParam();
  TempDir book;
  WriteTestBook(book.Path());
  TempDir out;
  // The printer file sits in `out`, so the test can read the whole form back and check that it
  // exists.
  const RunResult run = HeadlessRun{.book = book.Path(),
                                    .keys = c.keys,
                                    .shots = out / "shots",
                                    .events = out / "events",
                                    .printer = out / "lpt1"}
                            .Run();
  ASSERT_EQ(run.status, 0) << run.err;

  const std::string form = Dos(std::string(kFormHeading) + c.ship_to + std::string(kFormProducts));
  const std::string printed = out.Read("lpt1");
  EXPECT_EQ(printed, form);
  // The byte comparison above already covers this. The count points to a missing or extra line
  // when the bytes differ.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.form_lines);

  // Back in graphics mode on the same page, in the default colours.
  EXPECT_EQ(ModeEvents(out.Read("events")),
            (std::vector<std::string>{"graphics", "text", "graphics"}));
  const PngShot last = ReadPngShot(out / "shots" / "final.png");
  EXPECT_EQ(ShownPageMark(last), 0);
  // The shot's lit colour is plain white, so any colour the form screen used has been reset.
  EXPECT_EQ(last.lit, (std::array<uint8_t, 3>{255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OrderFormPrintTest,
    ::testing::Values(
        // Every optional line; an answer over 80 characters keeps its first 80.
        FormCase{"EveryLine",
                 "oyAnn Example{Enter}12 Elm Row{Enter}Flat 3{Enter}Somewhere{Enter}" +
                     std::string(85, 'x') + "{Enter}555 0100{Enter}5",
                 "  Ann Example\n"
                 "  12 Elm Row\n"
                 "  Flat 3\n"
                 "  Somewhere\n"
                 "  " +
                     std::string(80, 'x') +
                     "\n"
                     "  phone: 555 0100\n"
                     "\n"
                     "  Disk size required: 5.25\"\n",
                 45},
        // Empty name and address lines still print, as two blanks.
        FormCase{"NoOptionalLines", "oY{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3",
                 "  \n"
                 "  \n"
                 "  \n"
                 "\n"
                 "  DISK SIZE REQUIRED: 3.5\"\n",
                 42},
        // Blanks are answers like any other; only an empty line is left out.
        FormCase{"BlankAnswersArePrinted", "oyA{Enter}B{Enter}C{Enter} {Enter}{Enter}{Enter}3",
                 "  A\n"
                 "  B\n"
                 "  C\n"
                 "   \n"
                 "\n"
                 "  DISK SIZE REQUIRED: 3.5\"\n",
                 43}),
    NameField());

// The text screen: 25 LF-ended rows, `lines` from row 12 on.
std::string ScreenWithRows(std::vector<std::string> lines, int first_row = 12) {
  // Rows are numbered from 1, and lines[0] lands on first_row. Every row ends in '\n' even when
  // empty, so the result always has 25 of them. With first_row 12 and one line, there are 11 empty
  // rows, the line, then 13 empty rows.
  std::string screen;
  for (int row = 1; row <= 25; ++row) {
    const int index = row - first_row;
    if (index >= 0 && index < static_cast<int>(lines.size())) screen += lines[index];
    screen += '\n';
  }
  return screen;
}

constexpr const char* kPrinterQuestion =
    "Do you have a printer ready? Please press <Y> for yes or <N> for no";
constexpr const char* kPrinterRetry = "The key you pressed was not <Y> or <N>, please try again";
constexpr const char* kDiskQuestion =
    "What disk size do you use? Press <5> for 5.25\" or <3> for 3.5\"";
constexpr const char* kDiskRetry = "The key you pressed was not <5> or <3>, please try again";

// Shot k is the text screen at the moment key k is asked for. The retry shots show that a wrong
// key replaces the question in the same row, with nothing left of the earlier screen.
TEST(OrderFormScreens, EachQuestionOnACleanScreenAndWrongKeysRetry) {
  TempDir book;
  WriteTestBook(book.Path());
  TempDir out;
  // Keys: 1 o, 2 x, 3 Down, 4 Y, 5-6 name, 7-8, 9-10, 11-12, 13-14, 15-16
  // address and phone, 17 q, 18 F1, 19 3, then the menu.
  const RunResult run =
      HeadlessRun{.book = book.Path(),
                  .keys = "ox{Down}YN{Enter}1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}q{F1}3",
                  .shots = out / "shots",
                  .printer = out / "lpt1"}
          .Run();
  ASSERT_EQ(run.status, 0) << run.err;

  // Only some key numbers are checked. Each answer is typed and then Enter is pressed, so the shot
  // after a typed character (6 and 16) shows it echoed two rows under the question.
  const struct {
    int key;
    std::string screen;
  } shots[] = {
      {2, ScreenWithRows({kPrinterQuestion})},
      {3, ScreenWithRows({kPrinterRetry})},
      {4, ScreenWithRows({kPrinterRetry})},  // the Down arrow's two bytes
      {5, ScreenWithRows({"Please type your name:"})},
      {6, ScreenWithRows({"Please type your name:", "", "N"})},
      {7, ScreenWithRows({"Please type the first line of your address:"})},
      {9, ScreenWithRows({"Please type the second line of your address:"})},
      {11, ScreenWithRows(
               {"Do you have a third address line?", "Type third line or just press <Enter>:"})},
      {13, ScreenWithRows(
               {"Do you have a fourth address line?", "Type fourth line or just press <Enter>:"})},
      {15, ScreenWithRows({"Would you like to tell us your phone number in case there are any",
                           "questions about this order?", "",
                           "Please type area code and phone number or just press <Enter>:"})},
      {16,
       ScreenWithRows({"Would you like to tell us your phone number in case there are any",
                       "questions about this order?", "",
                       "Please type area code and phone number or just press <Enter>:", "", "5"})},
      {17, ScreenWithRows({kDiskQuestion})},
      {18, ScreenWithRows({kDiskRetry})},
      {19, ScreenWithRows({kDiskRetry})},
  };
  for (const auto& shot : shots) {
    // The whole 25-row text screen is compared, so a stray character anywhere on the screen fails
    // the test.
    EXPECT_EQ(ReadFileBytes(ShotPath(out / "shots", shot.key, "txt")), shot.screen)
        << "shot " << shot.key;
  }
  // Answering 3 to the disk question finishes the form, so the printer file must have been
  // written.
  EXPECT_TRUE(out.Exists("lpt1"));
}

TEST(OrderFormScreens, NoPrinterReturnsAtOnceAndPrintsNothing) {
  // "o?{Esc}n" answers two wrong keys before n. The retry loop must keep asking until it gets a
  // yes or no key.
  for (const char* keys : {"on", "oN", "o?{Esc}n"}) {
    SCOPED_TRACE(keys);
    TempDir book;
    WriteTestBook(book.Path());
    TempDir out;
    const RunResult run =
        HeadlessRun{
            .book = book.Path(), .keys = keys, .shots = out / "shots", .printer = out / "lpt1"}
            .Run();
    ASSERT_EQ(run.status, 0) << run.err;
    // Answering no writes nothing, not even an empty printer file.
    EXPECT_FALSE(out.Exists("lpt1"));
    // The run returns to the same page it started from.
    EXPECT_EQ(ShownPageMark(ReadPngShot(out / "shots" / "final.png")), 0);
  }
}

// A printer that cannot take the form ends the run with its run-time error.
TEST(OrderFormScreens, FailingPrinterEndsWithError160) {
  TempDir book;
  WriteTestBook(book.Path());
  TempDir out;
  // The printer path lies inside a folder that is never created, so the form cannot be written
  // there.
  const RunResult run = HeadlessRun{.book = book.Path(),
                                    .keys = "oy{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}5",
                                    .printer = out / "missing-folder" / "lpt1"}
                            .Run();
  // The run-time error number becomes the process's exit status.
  EXPECT_EQ(run.status, 160);
  // rfind with position 0 only matches at the start, so this checks that the output begins with
  // the run-time error line.
  EXPECT_EQ(run.out.rfind("Runtime error 160 at ", 0), 0u) << run.out;
}

}  // namespace
}  // namespace folio::testing
