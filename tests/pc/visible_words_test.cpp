// The words a screen still shows once later drawing has covered some of
// them, as export asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pc/surface.h"

namespace folio {
namespace {

// Draws `text` at (x, y) as a kept line of the screen's words.
void DrawWords(Surface& surface, int16_t x, int16_t y, const std::string& text) {
  // The line must be accepted, or the ASSERT ends this helper before anything is drawn.
  const std::optional<std::size_t> line = surface.AddPageLine(text);
  ASSERT_TRUE(line.has_value());
  surface.SetWordPen(*line, 0);
  // While the pen is down, the pixels OutTextXY lights are tied to this kept line; lifting it
  // means later drawing can only cover them.
  surface.OutTextXY(x, y, text);
  surface.LiftWordPen();
}

struct VisibleCase {
  const char* name;
  std::function<void(Surface&)> draw;
  std::vector<std::string> visible;
};

class VisibleWords : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleWords, AreTheCharactersThatStillShow) {
  Surface surface;
  // Without this every line drawn counts, as VisibleWordsOff shows.
  surface.KeepWordPixels();
  GetParam().draw(surface);
  EXPECT_EQ(surface.VisibleWords(), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleWords,
    ::testing::Values(
        VisibleCase{"Drawn", [](Surface& s) { DrawWords(s, 0, 0, "ONE TWO"); }, {"ONE TWO"}},
        VisibleCase{"TheEndCoveredByABar",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE TWO");
                      s.SetFillStyle(kSolidFill, 0);
                      // Cells are 8 wide, so "TWO" starts at x = 32; the dark bar from there
                      // covers only it.
                      s.Bar(32, 0, 100, 7);
                    },
                    {"ONE"}},
        VisibleCase{"TheStartCoveredByALitBar",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE TWO");
                      // The lit bar covers cells 0..23, so "ONE" shows as blanks and its following
                      // space stays, giving four spaces before "TWO".
                      s.Bar(0, 0, 23, 7);
                    },
                    {"    TWO"}},
        VisibleCase{"DrawnTwiceInOnePlace",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE");
                      // The same text drawn in the same place gives one line, not two.
                      DrawWords(s, 0, 0, "ONE");
                    },
                    {"ONE"}},
        VisibleCase{"RubbedOutByDrawingItInTheBackground",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE");
                      s.SetColor(0);
                      // Drawing the same glyphs in colour 0 darkens every pixel the first drawing
                      // lit, so nothing shows.
                      DrawWords(s, 0, 0, "ONE");
                    },
                    {}},
        VisibleCase{"DarkOnALitBar",
                    [](Surface& s) {
                      s.Bar(0, 0, 100, 20);
                      s.SetColor(0);
                      // Dark text on a lit background still counts as showing.
                      DrawWords(s, 8, 8, "ONE");
                    },
                    {"ONE"}},
        VisibleCase{"CrossedByALine",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE");
                      // A one-pixel line across row 3 leaves the word readable.
                      s.Line(0, 3, 100, 3);
                    },
                    {"ONE"}},
        VisibleCase{"CopiedAwayAndCovered",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE");
                      std::vector<uint8_t> image;
                      s.GetImage(0, 0, 23, 7, image);
                      s.SetFillStyle(kSolidFill, 0);
                      s.Bar(0, 0, 23, 7);
                      // The copy brings the word's pixels to (100, 100), so the word still shows
                      // after its first place is erased.
                      s.PutImage(100, 100, image, kNormalPut);
                    },
                    {"ONE"}},
        VisibleCase{"AnImageWiderThanTheScreenPutsNothing",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE");
                      std::vector<uint8_t> image;
                      // The image is 2001 pixels wide, wider than the screen, and putting it
                      // leaves the screen as it was.
                      s.GetImage(-1000, 0, 1000, 7, image);
                      s.PutImage(0, 0, image, kNormalPut);
                    },
                    {"ONE"}},
        VisibleCase{"XoredAway",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE");
                      std::vector<uint8_t> image;
                      s.GetImage(0, 0, 23, 7, image);
                      // Putting the copy back over itself with put mode 1 clears the pixels it
                      // matches, as the case name shows.
                      s.PutImage(0, 0, image, 1);
                    },
                    {}},
        VisibleCase{"ALineTheViewerDrewStays",
                    [](Surface& s) {
                      // A line added with AddDrawn stays even when the whole screen is erased.
                      s.Words().AddDrawn("MESSAGE");
                      s.SetFillStyle(kSolidFill, 0);
                      s.Bar(0, 0, 639, 199);
                    },
                    {"MESSAGE"}},
        VisibleCase{"GoneWithTheScreen",
                    [](Surface& s) {
                      DrawWords(s, 0, 0, "ONE");
                      // ClearDevice forgets the words drawn before it.
                      s.ClearDevice();
                      DrawWords(s, 0, 50, "TWO");
                    },
                    {"TWO"}}),
    [](const ::testing::TestParamInfo<VisibleCase>& info) { return std::string(info.param.name); });

// More lines than a page keeps, each the same word drawn over the one
// before: the last is kept, and a line drawn after them finds room.
TEST(VisibleWordsOfALongPage, AreTheLastOnesDrawn) {
  Surface surface;
  surface.KeepWordPixels();
  // Three times as many lines as a page keeps, all drawn over one another, still leave the single
  // "SAME" and room for the line drawn after them.
  for (std::size_t line = 0; line < 3 * ScreenWords::kMostPageLines; ++line)
    DrawWords(surface, 0, 0, "SAME");
  DrawWords(surface, 0, 20, "BELOW");
  EXPECT_EQ(surface.VisibleWords(), (std::vector<std::string>{"SAME", "BELOW"}));
}

// Without KeepWordPixels, as in the viewer, every line drawn is kept.
TEST(VisibleWordsOff, AreEveryLineDrawn) {
  Surface surface;
  DrawWords(surface, 0, 0, "ONE");
  surface.SetFillStyle(kSolidFill, 0);
  surface.Bar(0, 0, 639, 199);
  EXPECT_EQ(surface.VisibleWords(), std::vector<std::string>{"ONE"});
}

}  // namespace
}  // namespace folio
