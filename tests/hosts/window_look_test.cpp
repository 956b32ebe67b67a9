// How the window shows the picture: monochrome monitors' colours and the
// arithmetic of scaling it into the window.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "pc/cga_palette.h"
#include "hosts/sdl/picture_scaling.h"
#include "hosts/window/monitor_colours.h"
#include "hosts/window/screen_picture.h"

namespace folio {
namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;

struct Channels {
  int red, green, blue;
};
Channels Split(uint32_t argb) {
  return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

TEST(MonitorColour, TheColourMonitorShowsTheCgaColours) {
  for (int number = 0; number < 16; ++number) {
    EXPECT_EQ(MonitorColour(Monitor::kColour, number), OpaqueArgb(kCgaColours[number])) << number;
  }
}

TEST(MonitorColour, PhosphorsShowBlackLightGreyWhiteAndDarkBlueAsShades) {
  struct Case {
    Monitor monitor;
    int number;
    uint32_t expected;
  };
  const std::vector<Case> cases{
      {Monitor::kGreen, 15, 0xFF33FF33},
      {Monitor::kAmber, 15, 0xFFFFB000},
      {Monitor::kWhite, 15, 0xFFE0E0E0},
      {Monitor::kGreen, 0, kOpaqueBlack},
      {Monitor::kAmber, 0, kOpaqueBlack},
      {Monitor::kWhite, 0, kOpaqueBlack},
      // light grey, the text screen's ink: two thirds of full
      {Monitor::kGreen, 7, 0xFF22AA22},
      {Monitor::kAmber, 7, 0xFFAA7500},
      {Monitor::kWhite, 7, 0xFF959595},
      // dark blue's luma is below dark grey's, which is as dim as it gets
      {Monitor::kGreen, 1, 0xFF115511},
      {Monitor::kGreen, 8, 0xFF115511},
      {Monitor::kAmber, 1, 0xFF553B00},
      // only the colour's number counts, as in the picture
      {Monitor::kGreen, 16 + 15, 0xFF33FF33},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonitorColour(c.monitor, c.number), c.expected)
        << static_cast<int>(c.monitor) << " colour " << c.number;
  }
}

TEST(MonitorColour, EachColourIsOneShadeOfThePhosphorInTheOrderOfItsBrightness) {
  for (Monitor monitor : {Monitor::kGreen, Monitor::kAmber, Monitor::kWhite}) {
    const Channels full = Split(MonitorColour(monitor, 15));
    for (int number = 1; number < 16; ++number) {
      const Channels shade = Split(MonitorColour(monitor, number));
      // The same hue: every channel the same fraction of full, to rounding.
      const double fraction = static_cast<double>(shade.green) / full.green;
      EXPECT_NEAR(shade.red, full.red * fraction, 1.0) << number;
      EXPECT_NEAR(shade.blue, full.blue * fraction, 1.0) << number;
      EXPECT_GE(fraction, 1.0 / 3 - 0.01) << number << " is visible";
    }
    // Brighter CGA colours are brighter shades: green over red, yellow over
    // green, white over yellow, each light colour over its dark one.
    for (auto [dimmer, brighter] :
         {std::pair{4, 2}, {2, 14}, {14, 15}, {2, 10}, {6, 14}, {3, 11}, {7, 15}, {12, 14}}) {
      EXPECT_LT(Split(MonitorColour(monitor, dimmer)).green,
                Split(MonitorColour(monitor, brighter)).green)
          << dimmer << " against " << brighter;
    }
  }
}

TEST(MonitorColour, ThePictureOfAGreenMonitorShowsLitPixelsAndTextInGreen) {
  auto display = std::make_unique<Display>();
  display->mode = VideoMode::kGraphics;
  display->graphics.PutPixel(10, 20, 1);
  ScreenPicture picture(Monitor::kGreen);
  ASSERT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(picture.Pixels()[20 * 640 + 10], 0xFF33FF33u);
  EXPECT_EQ(picture.Pixels()[20 * 640 + 11], kOpaqueBlack);
  // The colour picker's brown is a dim green.
  display->graphics.SetPalette(6);
  ASSERT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(picture.Pixels()[20 * 640 + 10], 0xFF146514u);

  display->mode = VideoMode::kText;
  display->text.Write("\xDB");  // a full block: its top line is all ink
  ASSERT_TRUE(picture.Update(*display, false));
  EXPECT_EQ(picture.Pixels()[0], 0xFF22AA22u);
}

struct ScalingCase {
  int window_width, window_height;
  int source_width, source_height;
  PictureRect area;
  PictureScaling smooth, sharp;
};

TEST(PictureScaling, WholeMultiplesBelowForSmoothAndAboveForSharp) {
  const std::vector<ScalingCase> cases{
      // the window's first size: 1.5 x 3.6 for each pixel of the graphics screen
      {960, 720, 640, 200, {0, 0, 960, 720}, {1, 3, true}, {2, 4, true}},
      {960, 720, 640, 400, {0, 0, 960, 720}, {1, 1, true}, {2, 2, true}},
      {1280, 960, 640, 200, {0, 0, 1280, 960}, {2, 4, true}, {2, 5, true}},
      // wide: black bars left and right; the height is a whole multiple
      {1280, 600, 640, 200, {240, 0, 800, 600}, {1, 3, true}, {2, 3, true}},
      {1920, 1080, 640, 200, {240, 0, 1440, 1080}, {2, 5, true}, {3, 6, true}},
      {1920, 1080, 640, 400, {240, 0, 1440, 1080}, {2, 2, true}, {3, 3, true}},
      // the smallest window shrinks the graphics screen's width
      {320, 240, 640, 200, {0, 0, 320, 240}, {1, 1, true}, {1, 2, true}},
      // exact multiples: nothing to filter, in either mode
      {3200, 2400, 640, 200, {0, 0, 3200, 2400}, {5, 12, false}, {5, 12, false}},
      {1280, 960, 640, 320, {0, 0, 1280, 960}, {2, 3, false}, {2, 3, false}},
  };
  for (const ScalingCase& c : cases) {
    const PictureRect area = FitFourByThree(c.window_width, c.window_height);
    EXPECT_EQ(area, c.area) << c.window_width << "x" << c.window_height;
    EXPECT_EQ(ScalingFor(c.source_width, c.source_height, area, Scaling::kSmooth, 0), c.smooth)
        << c.window_width << "x" << c.window_height << " of " << c.source_height;
    EXPECT_EQ(ScalingFor(c.source_width, c.source_height, area, Scaling::kSharp, 0), c.sharp)
        << c.window_width << "x" << c.window_height << " of " << c.source_height;
  }
}

TEST(PictureScaling, SharpGivesWayToSmoothPastTheLargestTexture) {
  const PictureRect area = FitFourByThree(3840, 2160);  // 2880x2160
  EXPECT_EQ(ScalingFor(640, 200, area, Scaling::kSharp, 4096), (PictureScaling{5, 11, true}));
  EXPECT_EQ(ScalingFor(640, 200, area, Scaling::kSharp, 2048), (PictureScaling{4, 10, true}));
  EXPECT_EQ(ScalingFor(640, 200, area, Scaling::kSmooth, 2048), (PictureScaling{4, 10, true}));
  EXPECT_EQ(ScalingFor(0, 200, area, Scaling::kSharp, 0), PictureScaling{});
}

// At every window size, a sharp picture is reduced by less than two (so a
// window pixel blends at most two of the enlarged pixels across an edge, and
// every picture pixel keeps a solid middle) and a smooth one is enlarged.
TEST(PictureScaling, AtEveryWindowSizeSharpReducesByLessThanTwoAndSmoothEnlarges) {
  for (int source_height : {200, 400}) {
    for (int width = 640; width <= 2600; width += 7) {
      for (int height = 480; height <= 2000; height += 11) {
        const PictureRect area = FitFourByThree(width, height);
        const PictureScaling sharp = ScalingFor(640, source_height, area, Scaling::kSharp, 0);
        ASSERT_GE(sharp.scale_x * 640, area.width) << width << "x" << height;
        ASSERT_LT(sharp.scale_x * 640, 2 * area.width) << width << "x" << height;
        ASSERT_GE(sharp.scale_y * source_height, area.height) << width << "x" << height;
        ASSERT_LT(sharp.scale_y * source_height, 2 * area.height) << width << "x" << height;
        const PictureScaling smooth = ScalingFor(640, source_height, area, Scaling::kSmooth, 0);
        ASSERT_LE(smooth.scale_x * 640, area.width) << width << "x" << height;
        ASSERT_LE(smooth.scale_y * source_height, area.height) << width << "x" << height;
      }
    }
  }
}

}  // namespace
}  // namespace folio
