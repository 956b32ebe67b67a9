// COLOR through the real binary: the palette events, the colour of lit
// pixels in the PNG shots, and the box drawn over the page.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pc/cga_palette.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing {
namespace {

// The colour in which lit pixels show, as the PNG shot's palette holds it.
std::array<uint8_t, 3> LitRgb(int colour) {
  const Rgb rgb = kCgaColours[static_cast<std::size_t>(colour)];
  return {rgb.red, rgb.green, rgb.blue};
}

constexpr int kWhite = 15;

// Page 0 of the test book with a solid lit block under the whole box, so
// that the box's clearing shows.
std::string PageUnderTheBox() {
  return MarkedPage(0, "PAGE 0") + Dos("ch           1\n"
                                       "re        80/80/560/120\n"
                                       "fl    100/100\n");
}

// Keys in a key script: a byte, "{{" or a "{Name}" each make one.
int CountKeys(std::string_view script) {
  int keys = 0;
  for (std::size_t i = 0; i < script.size(); ++i, ++keys) {
    if (script[i] != '{') continue;
    if (i + 1 < script.size() && script[i + 1] == '{') {
      ++i;
    } else {
      i = script.find('}', i);
    }
  }
  return keys;
}

std::vector<int> PaletteEvents(const std::string& events) {
  std::vector<int> colours;
  const std::string marker = R"("e":"palette","colour":)";
  for (std::size_t at = events.find(marker); at != std::string::npos;
       at = events.find(marker, at + 1)) {
    colours.push_back(std::stoi(events.substr(at + marker.size())));
  }
  return colours;
}

bool AllLit(const PngShot& shot, int x1, int y1, int x2, int y2) {
  return shot.CountLit(x1, y1, x2, y2) == (x2 - x1 + 1) * (y2 - y1 + 1);
}

// The picker's box: a thick frame round (93,86)-(547,114), the page cleared
// inside it, and two lines of 8x8 text at (98,91) and (98,101) whose
// leading blanks (5 and 14) and lengths (51 and 38 characters) show as the
// lit span of each text row.
void ExpectBoxShown(const PngShot& shot, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_TRUE(AllLit(shot, 93, 86, 547, 86));
  EXPECT_TRUE(AllLit(shot, 93, 114, 547, 114));
  EXPECT_TRUE(AllLit(shot, 93, 86, 93, 114));
  EXPECT_TRUE(AllLit(shot, 547, 86, 547, 114));
  EXPECT_EQ(shot.CountLit(97, 89, 543, 90), 0);
  EXPECT_EQ(shot.CountLit(97, 99, 543, 100), 0);
  EXPECT_EQ(shot.CountLit(97, 109, 543, 111), 0);
  EXPECT_EQ(shot.CountLit(97, 91, 98 + 5 * 8 - 1, 98), 0);
  EXPECT_GT(shot.CountLit(98 + 5 * 8, 91, 98 + 5 * 8 + 7, 98), 0);
  EXPECT_GT(shot.CountLit(98 + 50 * 8, 91, 98 + 51 * 8 - 1, 98), 0);
  EXPECT_EQ(shot.CountLit(98 + 51 * 8, 91, 543, 98), 0);
  EXPECT_EQ(shot.CountLit(97, 101, 98 + 14 * 8 - 1, 108), 0);
  EXPECT_GT(shot.CountLit(98 + 14 * 8, 101, 98 + 14 * 8 + 7, 108), 0);
  EXPECT_GT(shot.CountLit(98 + 37 * 8, 101, 98 + 38 * 8 - 1, 108), 0);
  EXPECT_EQ(shot.CountLit(98 + 38 * 8, 101, 543, 108), 0);
  // The page around the box is still there.
  EXPECT_TRUE(AllLit(shot, 81, 81, 89, 119));
  EXPECT_EQ(ShownPageMark(shot), 0);
}

struct PickerCase {
  const char* name;
  std::string before;        // keys run first: earlier commands
  std::string picker;        // the keys the picker reads, after its "c"
  int lit_at_start;          // colour of lit pixels when "c" is read
  std::vector<int> palette;  // one palette event for each picker key
};

void PrintTo(const PickerCase& c, std::ostream* out) { *out << c.before << "c" << c.picker; }

class ColourPickerTest : public ::testing::TestWithParam<PickerCase> {};

TEST_P(ColourPickerTest, AppliesTheColourAfterEveryKey) {
  const PickerCase& c = GetParam();
  TempDir book;
  WriteTestBook(book.Path());
  book.Write("0", PageUnderTheBox());
  TempDir out;
  const RunResult run = HeadlessRun{.book = book.Path(),
                                    .keys = c.before + "c" + c.picker,
                                    .shots = out / "shots",
                                    .events = out / "events"}
                            .Run();
  ASSERT_EQ(run.status, 0) << run.err;

  std::vector<int> palette = PaletteEvents(out.Read("events"));
  const int earlier = static_cast<int>(palette.size()) - static_cast<int>(c.palette.size());
  ASSERT_GE(earlier, 0);
  EXPECT_EQ(std::vector<int>(palette.begin() + earlier, palette.end()), c.palette);

  const int c_key = CountKeys(c.before) + 1;
  EXPECT_EQ(ReadPngShot(ShotPath(out / "shots", c_key, "png")).lit, LitRgb(c.lit_at_start));
  // The shot at each picker key shows the colour set after the key before.
  for (std::size_t k = 0; k < c.palette.size(); ++k) {
    const int key_number = c_key + 1 + static_cast<int>(k);
    const PngShot shot = ReadPngShot(ShotPath(out / "shots", key_number, "png"));
    ExpectBoxShown(shot, "shot " + std::to_string(key_number));
    EXPECT_EQ(shot.lit, k == 0 ? LitRgb(c.lit_at_start) : LitRgb(c.palette[k - 1]));
  }
  // Enter or Esc closes the box; the page comes back in the colour kept,
  // with the highlight still on NEXT.
  const PngShot last = ReadPngShot(out / "shots" / "final.png");
  EXPECT_EQ(last.lit, LitRgb(c.palette.back()));
  EXPECT_EQ(ShownPageMark(last), 0);
  EXPECT_TRUE(AllLit(last, 81, 81, 559, 119));
  EXPECT_GT(last.CountLit(162, 189, 238, 197), 500);
  EXPECT_LT(last.CountLit(2, 189, 78, 197), 150);
}

std::string Repeat(std::string_view key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ColourPickerTest,
    ::testing::Values(
        PickerCase{"UpFromBlackWrapsTo15", "", "{Up}{Enter}", kWhite, {15, 15}},
        PickerCase{"DownFrom15WrapsTo0", "c{Up}{Enter}", "{Down}{Enter}", 15, {0, 0}},
        PickerCase{"SixteenDownsComeBackTo0",
                   "",
                   Repeat("{Down}", 16) + "{Enter}",
                   kWhite,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 0}},
        PickerCase{
            "CapitalHAndPStepLowerCaseDoesNot", "", "PPHhp{Enter}", kWhite, {1, 2, 1, 1, 1, 1}},
        PickerCase{"OtherKeysKeepTheColourAndTheBox",
                   "",
                   "{Down}{Left}{Right}x{Home}{PgUp}{PgDn}{F10}{Tab} {Enter}",
                   kWhite,
                   {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PickerCase{
            "EscKeepsTheColourShownNotTheStartingOne", "c{Down}{Enter}", "{Down}{Esc}", 1, {2, 2}},
        PickerCase{"EnterAtOnceKeepsTheColour",
                   "c{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}",
                   "{Enter}",
                   7,
                   {7}},
        // The order form returns to graphics mode with white lit pixels; the
        // choice (2) is kept and the first key applies it again, moved by one.
        PickerCase{"AfterTheOrderFormTheChoiceIsAppliedAgain",
                   "c{Down}{Down}{Enter}on",
                   "{Down}{Enter}",
                   kWhite,
                   {3, 3}},
        PickerCase{"AfterAChartTheChoiceIsAppliedAgain",
                   "c{Down}{Enter}g14{Enter}{Esc}{Enter}",
                   "{Up}{Enter}",
                   kWhite,
                   {0, 0}}),
    NameField());

}  // namespace
}  // namespace folio::testing
