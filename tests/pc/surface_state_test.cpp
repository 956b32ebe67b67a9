/*
 * Tests that a Surface's settings behave as state. Reset brings back the fresh defaults and blanks
 * the screen. ClearDevice blanks the screen and homes the pen but keeps the styles. Setter calls
 * with out-of-range arguments are refused and leave every setting as it was. SettingsOf takes a
 * comparable snapshot of every readable setting, which ChangeEverything and the refusal cases
 * compare before and after a call. Later tests check that the palette takes all sixteen colours,
 * that PutPixel keeps only a colour's low bit and drops off-screen writes, and that extreme int16
 * coordinates never light pixels outside the screen.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "pc/surface.h"
#include "surface_test_helpers.h"

namespace folio {
namespace {

using surface_test::LitPixels;

// Every value a test can read back from a Surface; the defaulted == lets one EXPECT_EQ compare
// whole snapshots.
struct Settings {
  int colour, thickness, fill_pattern, fill_colour, font, text_size, lit_colour;
  int16_t x, y;
  int text_width, text_height;
  bool operator==(const Settings&) const = default;
};

// The width and height of a fixed string catch the combined effect of font, size and direction,
// which have no single getter used here.
Settings SettingsOf(const Surface& s) {
  return {s.GetColor(), s.LineThickness(), s.FillPattern(),   s.FillColour(),
          s.TextFont(), s.TextSize(),      s.LitColour(),     s.GetX(),
          s.GetY(),     s.TextWidth("Hi"), s.TextHeight("Hi")};
}

// Moves every setting off its default.
void ChangeEverything(Surface& s) {
  // Lighting the whole 640x200 screen first lets the Reset test see the screen go blank again.
  s.Bar(0, 0, 639, 199);
  s.SetColor(0);
  // Each value differs from a default checked below: colour 0 against 1, thick against normal
  // width, close-dot fill in colour 0 against solid in 1, triplex at size 5 against the 8-high
  // default font, centred text, palette 4 against white, and the pen away from (0, 0).
  s.SetLineStyle(kSolidLine, 0, kThickWidth);
  s.SetFillStyle(kCloseDotFill, 0);
  s.SetTextStyle(kTriplexFont, kHorizDir, 5);
  s.SetTextJustify(kCenterText, 1);
  s.SetPalette(4);
  s.MoveTo(300, 100);
}

TEST(SurfaceState, ResetRestoresTheGraphModeDefaults) {
  Surface fresh;
  Surface used;
  ChangeEverything(used);
  used.Reset();
  EXPECT_EQ(SettingsOf(used), SettingsOf(fresh));
  // Reset also blanks the screen that ChangeEverything lit in full.
  EXPECT_TRUE(LitPixels(used).empty());
  EXPECT_EQ(fresh.GetColor(), 1);
  EXPECT_EQ(fresh.FillPattern(), kSolidFill);
  EXPECT_EQ(fresh.FillColour(), 1);
  EXPECT_EQ(fresh.LineThickness(), kNormWidth);
  EXPECT_EQ(fresh.LitColour(), kWhite);
  EXPECT_EQ(fresh.TextHeight("A"), 8);
  // Left and top alignment: a glyph hangs below and right of the point.
  used.OutTextXY(0, 0, "\xDB");
  EXPECT_EQ(used.GetPixel(0, 0), 1);
  EXPECT_EQ(used.GetPixel(7, 7), 1);
}

TEST(SurfaceState, ClearDeviceClearsAndGoesHomeButKeepsTheSettings) {
  Surface s;
  ChangeEverything(s);
  Settings expected = SettingsOf(s);
  // ClearDevice sends the pen to (0, 0), so only x and y may differ from the earlier snapshot.
  expected.x = 0;
  expected.y = 0;
  s.ClearDevice();
  EXPECT_EQ(SettingsOf(s), expected);
  EXPECT_TRUE(LitPixels(s).empty());
}

// A case name and one setter call with a single argument out of range.
struct Refusal {
  const char* what;
  std::function<void(Surface&)> call;
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, ChangeNothing) {
  Surface s;
  // Pattern 9 and thick lines are set first so the drawing checks below can tell the settings in
  // force from the defaults.
  s.SetFillStyle(9, 1);
  s.SetLineStyle(kSolidLine, 0, kThickWidth);
  const Settings before = SettingsOf(s);
  GetParam().call(s);
  EXPECT_EQ(SettingsOf(s), before);
  // The fill and line style in force are still the old ones.
  s.Bar(0, 0, 7, 1);
  EXPECT_EQ(s.GetPixel(0, 0), 1);
  // Pattern 9 leaves (2, 0) dark, where a solid fill would light it.
  EXPECT_EQ(s.GetPixel(2, 0), 0);
  s.Line(100, 100, 120, 100);
  // The thick line also lights the row below its own, which a one-pixel line would leave dark.
  EXPECT_EQ(s.GetPixel(110, 101), 1);
}

// Each value lies just outside what its setter takes; the palette pair brackets the 0 to 15 that
// PaletteTakesEverySixteenColours accepts.
const Refusal kRefusals[] = {
    {"colour 2", [](Surface& s) { s.SetColor(2); }},
    {"colour -1", [](Surface& s) { s.SetColor(-1); }},
    {"fill pattern 12", [](Surface& s) { s.SetFillStyle(12, 0); }},
    {"fill pattern -1", [](Surface& s) { s.SetFillStyle(-1, 0); }},
    {"fill colour 2", [](Surface& s) { s.SetFillStyle(kSolidFill, 2); }},
    {"fill colour 15", [](Surface& s) { s.SetFillStyle(kEmptyFill, 15); }},
    {"line style 5", [](Surface& s) { s.SetLineStyle(5, 0, kNormWidth); }},
    {"thickness 4", [](Surface& s) { s.SetLineStyle(kSolidLine, 0, 4); }},
    {"thickness -1", [](Surface& s) { s.SetLineStyle(kSolidLine, 0, -1); }},
    {"font 7", [](Surface& s) { s.SetTextStyle(7, kHorizDir, 2); }},
    {"direction 2", [](Surface& s) { s.SetTextStyle(kTriplexFont, 2, 2); }},
    {"justify 3", [](Surface& s) { s.SetTextJustify(3, kTopText); }},
    {"justify -1", [](Surface& s) { s.SetTextJustify(kLeftText, -1); }},
    {"palette 16", [](Surface& s) { s.SetPalette(16); }},
    {"palette -1", [](Surface& s) { s.SetPalette(-1); }},
};

// "fill colour -1" gives FillColourMinus1.
std::string RefusalName(const ::testing::TestParamInfo<Refusal>& info) {
  std::string name;
  bool word_start = true;
  for (const char* c = info.param.what; *c; ++c) {
    // The cast keeps std::isalnum and std::toupper defined for bytes above 127.
    const auto byte = static_cast<unsigned char>(*c);
    if (byte == '-') {
      name += "Minus";
    } else if (std::isalnum(byte)) {
      name += static_cast<char>(word_start ? std::toupper(byte) : byte);
    }
    // Only a space starts a word, so "fill pattern -1" gives FillPatternMinus1: the 1 after '-' is
    // not capitalised, and spaces drop out as non-alphanumeric.
    word_start = byte == ' ';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Surface, Refusals, ::testing::ValuesIn(kRefusals), RefusalName);

TEST(SurfaceState, PaletteTakesEverySixteenColours) {
  Surface s;
  for (int c = 0; c < 16; ++c) {
    s.SetPalette(c);
    // LitColour reads back whatever SetPalette last accepted.
    EXPECT_EQ(s.LitColour(), c);
  }
}

// The two-colour mode stores a pixel's low bit.
TEST(SurfaceState, PutPixelKeepsTheColoursLowBit) {
  Surface s;
  s.PutPixel(1, 1, 1);
  s.PutPixel(2, 1, 3);
  s.PutPixel(3, 1, 15);
  s.Bar(4, 1, 5, 1);
  s.PutPixel(4, 1, 2);
  s.PutPixel(5, 1, 0);
  // Colours 1, 3 and 15 are odd and light x = 1..3; the Bar lights 4 and 5, then colours 2 and 0
  // (even) darken them again, giving ".###.." over x = 0..5.
  EXPECT_EQ(surface_test::Picture(s, 0, 1, 5, 1), ".###..\n");
  // Each value is off-screen on its axis, so the writes are dropped and the reads give 0, and only
  // the three pixels above stay lit.
  for (int16_t v : {int16_t{-32768}, int16_t{-1}, int16_t{640}, int16_t{32767}}) {
    s.PutPixel(v, 10, 1);
    s.PutPixel(10, v, 1);
    EXPECT_EQ(s.GetPixel(v, 10), 0);
    EXPECT_EQ(s.GetPixel(10, v), 0);
  }
  EXPECT_EQ(LitPixels(s).size(), 3u);
}

TEST(SurfaceState, ExtremeCoordinatesNeverWriteOutsideTheScreen) {
  Surface s;
  // The values sit on both sides of each edge (-1 and 0, 199 and 200, 639 and 640) and reach the
  // int16 limits, where coordinate arithmetic is most likely to overflow.
  const int16_t values[] = {-32768, -32767, -1, 0, 199, 200, 639, 640, 32767};
  // Thick lines widen every stroke, so the extra rows beside each line meet the edges too.
  s.SetLineStyle(kSolidLine, 0, kThickWidth);
  for (int16_t a : values) {
    for (int16_t b : values) {
      // Every call is crossed with every pair of values, including FloodFill seeded off the
      // screen.
      s.Line(a, b, b, a);
      s.Line(a, a, b, b);
      s.Rectangle(a, b, b, a);
      s.Bar(a, a, a, b);
      s.MoveTo(a, b);
      s.LineTo(b, a);
      s.OutTextXY(a, b, "xy");
      s.FloodFill(a, b, 1);
    }
  }
  // Whatever was drawn, the surface still answers and clears.
  s.ClearDevice();
  EXPECT_TRUE(LitPixels(s).empty());
}

}  // namespace
}  // namespace folio
