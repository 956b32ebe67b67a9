/*
 * Tests how a Display's graphics or text screen becomes a ScreenPicture of opaque ARGB pixels, and
 * how FitFourByThree places a 4:3 area in a window. Each fixture test writes to the Display, then
 * calls Update with the cursor's blink state. It then checks Width, Height, pixels and
 * ChangedArea, and Update returns false when nothing changed. Several tests compare a picture
 * updated step by step with a fresh one drawn from the same display, so partial redraws must match
 * full ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hosts/window/screen_picture.h"
#include "pc/fonts.h"

namespace folio {
namespace {

TEST(FitFourByThree, LargestCentredFourByThreeRectangle) {
  struct Case {
    int width, height;
    PictureRect expected;
  };
  // For 1000x500 the height limits: width 500*4/3 truncates to 666, and left is (1000-666)/2,
  // truncated to 167. For 800x800 the width limits: height 600, top 100. A zero width gives the
  // empty rectangle.
  const std::vector<Case> cases{
      {640, 480, {0, 0, 640, 480}},       {1000, 500, {167, 0, 666, 500}},
      {800, 800, {0, 100, 800, 600}},     {1920, 1080, {240, 0, 1440, 1080}},
      {2560, 1600, {213, 0, 2133, 1600}}, {0, 480, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitFourByThree(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

class SdlScreenPicture : public ::testing::Test {
 protected:
  // Graphics is the fixture's mode; the text tests switch it themselves.
  SdlScreenPicture() { display->mode = VideoMode::kGraphics; }
  uint32_t At(int x, int y) const {
    // Pixels are row-major, so this index is only right while Width is that of the current mode.
    return picture.Pixels()[static_cast<std::size_t>(y * picture.Width() + x)];
  }

  std::unique_ptr<Display> display = std::make_unique<Display>();
  ScreenPicture picture;
};

constexpr uint32_t kBlack = 0xFF000000;

TEST_F(SdlScreenPicture, GraphicsShowLitPixelsInTheChosenCgaColour) {
  display->graphics.PutPixel(10, 20, 1);
  display->graphics.PutPixel(639, 199, 1);
  ASSERT_TRUE(picture.Update(*display, false));
  // The graphics screen maps one to one: 640x200 picture pixels.
  EXPECT_EQ(picture.Width(), 640);
  EXPECT_EQ(picture.Height(), 200);
  EXPECT_EQ(At(10, 20), 0xFFFFFFFF);
  EXPECT_EQ(At(639, 199), 0xFFFFFFFF);
  EXPECT_EQ(At(11, 20), kBlack);

  // Update with the same display and the same cursor state reports no change.
  EXPECT_FALSE(picture.Update(*display, false)) << "nothing changed";
  display->graphics.SetPalette(6);
  ASSERT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(At(10, 20), 0xFFAA5500);  // brown
  display->graphics.PutPixel(10, 20, 0);
  ASSERT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(At(10, 20), kBlack);
}

TEST_F(SdlScreenPicture, TextScreenInTheEightBySixteenFontWithABlinkingCursor) {
  display->mode = VideoMode::kText;
  display->text.GotoXY(3, 2);
  display->text.Write("A");  // the cursor moves on to column 4
  ASSERT_TRUE(picture.Update(*display, true));
  EXPECT_EQ(picture.Width(), 640);
  // 80 columns of 8-pixel cells and 25 rows of 16-pixel cells give 640x400.
  EXPECT_EQ(picture.Height(), 400);
  const Glyph16& glyph = Vga16Glyph('A');
  // GotoXY(3, 2) counts from one, so the 'A' sits in zero-based cell (2, 1).
  const int left = 2 * 8;
  const int top = 1 * 16;
  for (int line = 0; line < 16; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      // Bit 0 is the glyph's leftmost pixel, taken from the high bit down.
      const bool ink = (glyph[static_cast<std::size_t>(line)] & (0x80 >> bit)) != 0;
      EXPECT_EQ(At(left + bit, top + line), ink ? 0xFFAAAAAA : kBlack) << line << "," << bit;
    }
  }
  // The cursor: two lines near the bottom of its cell, there only while on.
  const int cursor_left = 3 * 8;
  EXPECT_EQ(At(cursor_left, top + 13), 0xFFAAAAAA);
  EXPECT_EQ(At(cursor_left + 7, top + 14), 0xFFAAAAAA);
  EXPECT_EQ(At(cursor_left, top + 12), kBlack);
  EXPECT_FALSE(picture.Update(*display, true));
  // Only the cursor state changed, yet the picture must still be redrawn to hide it.
  ASSERT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(At(cursor_left, top + 13), kBlack);
}

TEST_F(SdlScreenPicture, ABlinkOrCursorMoveRedrawsOnlyTheCursorCellsAndMatchesAFreshDrawing) {
  display->mode = VideoMode::kText;
  display->text.Write("CHART LINE");
  ASSERT_TRUE(picture.Update(*display, true));
  // The first Update always changes the whole picture.
  EXPECT_EQ(picture.ChangedArea(), (PictureRect{0, 0, 640, 400}));

  ASSERT_TRUE(picture.Update(*display, false));  // the cursor (column 11, row 1) blinks off
  // After ten characters the cursor is in zero-based column 10, so x is 80 and one 8x16 cell
  // changes.
  EXPECT_EQ(picture.ChangedArea(), (PictureRect{80, 0, 8, 16}));
  display->text.GotoXY(2, 3);
  ASSERT_TRUE(picture.Update(*display, true));
  // The old cell at (80, 0) and the new one at (8, 32) are bounded by x 8..88 and y 0..48.
  EXPECT_EQ(picture.ChangedArea(), (PictureRect{8, 0, 80, 48})) << "old and new cursor cells";

  ScreenPicture fresh;
  fresh.Update(*display, true);
  EXPECT_EQ(picture.Pixels(), fresh.Pixels());
}

TEST_F(SdlScreenPicture,
       AGraphicsChangeRedrawsTheRowsBetweenItsFirstAndLastAndMatchesAFreshDrawing) {
  display->graphics.PutPixel(5, 5, 1);
  ASSERT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(picture.ChangedArea(), (PictureRect{0, 0, 640, 200}));

  display->graphics.PutPixel(100, 40, 1);
  display->graphics.PutPixel(639, 42, 1);
  ASSERT_TRUE(picture.Update(*display, false));
  // Changes on rows 40 and 42 redraw full-width rows 40 through 42.
  EXPECT_EQ(picture.ChangedArea(), (PictureRect{0, 40, 640, 3}));
  display->graphics.PutPixel(5, 5, 0);
  display->graphics.PutPixel(0, 199, 1);
  ASSERT_TRUE(picture.Update(*display, false));
  // Rows 5 and 199 bound 195 rows.
  EXPECT_EQ(picture.ChangedArea(), (PictureRect{0, 5, 640, 195})) << "first and last rows";
  ScreenPicture fresh;
  fresh.Update(*display, false);
  EXPECT_EQ(picture.Pixels(), fresh.Pixels());

  display->graphics.SetPalette(4);
  ASSERT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(picture.ChangedArea(), (PictureRect{0, 0, 640, 200})) << "every lit pixel recoloured";
  ScreenPicture recoloured;
  recoloured.Update(*display, false);
  EXPECT_EQ(picture.Pixels(), recoloured.Pixels());
}

TEST_F(SdlScreenPicture, ModeChangesRedrawEvenWhenTheScreensAreUnchanged) {
  ASSERT_TRUE(picture.Update(*display, false));
  display->mode = VideoMode::kText;
  // A mode switch alone redraws, and the height follows the mode.
  EXPECT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(picture.Height(), 400);
  display->mode = VideoMode::kGraphics;
  EXPECT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(picture.Height(), 200);
  EXPECT_FALSE(picture.Update(*display, false));
}

}  // namespace
}  // namespace folio
