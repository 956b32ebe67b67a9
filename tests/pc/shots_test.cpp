/*
 * Tests the shot writers: a graphics surface becomes a 640 by 200 PNG with a two-entry palette
 * whose pixels are their colour numbers, a text console becomes UTF-8 lines, and ShotWriter takes
 * the file name from a key number or "final" and the extension from the display mode.
 */
#include "pc/shots.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::ReadPngShot;
using testing::TempDir;

// The expected RGB for each palette number a surface can be set to; entry 0 is also the unlit
// colour of every shot.
constexpr std::array<std::array<uint8_t, 3>, 16> kCga{{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

TEST(GraphicsShotTest, PixelsAreColourNumbers) {
  TempDir dir;
  Surface surface;
  surface.PutPixel(0, 0, 1);
  // Opposite corners and one pixel in the middle check the edges and row order of the image.
  surface.PutPixel(639, 199, 1);
  surface.PutPixel(321, 100, 1);
  WriteGraphicsPng(surface, dir / "shot.png");

  const auto shot = ReadPngShot(dir / "shot.png");
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 200);
  EXPECT_EQ(shot.palette_size, 2);
  EXPECT_EQ(shot.unlit, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(shot.lit, (std::array<uint8_t, 3>{255, 255, 255}));
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(shot.At(x, y), surface.GetPixel(x, y)) << x << "," << y;
  }
  // CountLit takes inclusive corners, so this spans the whole image.
  EXPECT_EQ(shot.CountLit(0, 0, 639, 199), 3);
}

TEST(GraphicsShotTest, Entry1IsTheCgaColourOfLitPixels) {
  TempDir dir;
  Surface surface;
  for (int colour = 0; colour < 16; ++colour) {
    // Lit pixels take the chosen colour while unlit pixels stay the first entry for every setting.
    surface.SetPalette(colour);
    const auto path = dir / (std::to_string(colour) + ".png");
    WriteGraphicsPng(surface, path);
    const auto shot = ReadPngShot(path);
    EXPECT_EQ(shot.lit, kCga[colour]) << "colour " << colour;
    EXPECT_EQ(shot.unlit, kCga[0]) << "colour " << colour;
  }
}

TEST(TextShotTest, RowsWithoutTrailingBlanksAndCp437AsUtf8) {
  TextConsole console;
  console.WriteLine("Plain ~ text   ");
  console.GotoXY(1, 3);
  // Bytes go through code page 437 to Unicode, control bytes such as 0x01 and 0x1B included, so
  // they show as symbols instead of acting.
  console.Write("\x01\x7F\x80\xB0\xC9\xE1\xFF\x1B");
  console.GotoXY(80, 24);
  // GotoXY counts from 1, so column 80, row 24 is the last column of the second-to-last of 25
  // rows.
  console.Write("z");

  // Every one of the 25 rows ends in a newline: trailing blanks are dropped, but the spaces before
  // "z" stay because text follows them.
  std::string expected = "Plain ~ text\n\n";
  expected += "\u263A\u2302\u00C7\u2591\u2554\u00DF\u00A0\u2190\n";  // smiley, house, C cedilla,
                                                                     // shade, box corner, sharp s,
                                                                     // no-break space, arrow
  expected += std::string(20, '\n');
  expected += std::string(79, ' ') + "z\n";
  expected += "\n";
  EXPECT_EQ(TextShot(console), expected);
}

TEST(ShotWriterTest, NamesShotsByKeyNumberAndMode) {
  TempDir dir;
  // Missing folders on the way are created.
  ShotWriter writer(dir / "new" / "shots");
  Display display;
  display.text.Write("hello");
  // Key numbers are written as four digits, so key 7 becomes 0007.
  writer.WriteKeyShot(7, display);
  display.mode = VideoMode::kGraphics;
  display.graphics.PutPixel(5, 5, 1);
  writer.WriteKeyShot(12, display);
  writer.WriteFinalShot(display);

  EXPECT_EQ(dir.Read("new/shots/0007.txt").substr(0, 6), "hello\n");
  EXPECT_EQ(ReadPngShot(dir / "new/shots/0012.png").At(5, 5), 1);
  EXPECT_EQ(ReadPngShot(dir / "new/shots/final.png").CountLit(0, 0, 639, 199), 1);
  // A graphics-mode shot writes only the PNG.
  EXPECT_FALSE(dir.Exists("new/shots/0012.txt"));
}

}  // namespace
}  // namespace folio
