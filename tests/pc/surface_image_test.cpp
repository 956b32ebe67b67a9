/*
 * Tests that GetImage and PutImage copy a rectangle of pixels in kNormalPut mode: a round trip,
 * replacing what lies under the image, overlapping copies, refusal at the right, left and top
 * edges, clipping at the bottom, off-screen pixels reading as dark, swapped corners, huge
 * rectangles and malformed buffers. The fixture draws an irregular picture, and Moved turns its
 * lit pixels inside a rectangle into the set a copy of that rectangle should light elsewhere.
 */
#include <gtest/gtest.h>

#include "pc/surface.h"
#include "surface_test_helpers.h"

namespace folio {
namespace {

using surface_test::LitPixels;
using surface_test::Picture;
using surface_test::PixelSet;

// A surface with an irregular picture to copy about.
class SurfaceImageTest : public ::testing::Test {
 protected:
  // The line joins two corners of the 10..50 by 10..30 rectangle the tests copy, and the two
  // single pixels light its other two corners.
  void SetUp() override {
    screen.Line(10, 10, 50, 30);
    // With the pixel aspect, the vertical radius is 12 * 4167 div 10000 = 5, so the circle spans x
    // 18 to 42 and y 15 to 25, inside the copied rectangle.
    screen.Circle(30, 20, 12);
    screen.PutPixel(10, 30, 1);
    screen.PutPixel(50, 10, 1);
  }
  // The picture's pixels inside the rectangle, moved by (dx, dy).
  PixelSet Moved(int x1, int y1, int x2, int y2, int dx, int dy) const {
    // Bounds are inclusive on all four sides, as GetImage's corners are.
    PixelSet moved;
    for (auto [x, y] : LitPixels(screen)) {
      if (x >= x1 && x <= x2 && y >= y1 && y <= y2) moved.emplace(x + dx, y + dy);
    }
    return moved;
  }
  Surface screen;
};

TEST_F(SurfaceImageTest, RoundTripRestoresThePixels) {
  std::vector<uint8_t> image;
  screen.GetImage(10, 10, 50, 30, image);
  EXPECT_EQ(image.size(), screen.ImageSize(10, 10, 50, 30));
  const PixelSet before = LitPixels(screen);
  // Wiping the screen first means only PutImage can bring the pixels back.
  screen.ClearDevice();
  screen.PutImage(10, 10, image, kNormalPut);
  EXPECT_EQ(LitPixels(screen), before);
}

TEST_F(SurfaceImageTest, PutReplacesThePixelsUnderIt) {
  const PixelSet expected = Moved(10, 10, 50, 30, 190, 90);
  std::vector<uint8_t> image;
  screen.GetImage(10, 10, 50, 30, image);
  Surface target;
  // The image covers 200..240 by 100..120 of this 61 by 41 bar, so its dark pixels must overwrite
  // lit ones.
  target.Bar(200, 100, 260, 140);
  target.PutImage(200, 100, image, kNormalPut);
  PixelSet lit = LitPixels(target);
  PixelSet inside, outside;
  // The image's far corner (240, 120) splits what PutImage wrote from the bar's untouched rest.
  for (auto p : lit) (p.first <= 240 && p.second <= 120 ? inside : outside).insert(p);
  EXPECT_EQ(inside, expected);
  // 2501 bar pixels minus the image's 861 leaves 1640 still lit.
  EXPECT_EQ(outside.size(), 61u * 41u - 41u * 21u);
}

// Source and destination overlap: the image is taken whole before it is put.
TEST_F(SurfaceImageTest, OverlappingCopy) {
  // Pixels outside the destination 15..55 by 15..35 keep what the fixture drew.
  const PixelSet kept = [&] {
    PixelSet outside;
    for (auto [x, y] : LitPixels(screen)) {
      if (!(x >= 15 && x <= 55 && y >= 15 && y <= 35)) outside.emplace(x, y);
    }
    return outside;
  }();
  const PixelSet copied = Moved(10, 10, 50, 30, 5, 5);
  std::vector<uint8_t> image;
  screen.GetImage(10, 10, 50, 30, image);
  screen.PutImage(15, 15, image, kNormalPut);
  EXPECT_EQ(LitPixels(screen), surface_test::Union(kept, copied));
}

TEST_F(SurfaceImageTest, RefusedAtTheRightLeftAndTopEdges) {
  std::vector<uint8_t> image;
  screen.GetImage(10, 10, 19, 19, image);  // 10 x 10
  Surface target;
  // 631 + 10 columns would reach column 640, one past the last.
  target.PutImage(631, 0, image, kNormalPut);  // would end at 640
  target.PutImage(-1, 0, image, kNormalPut);
  target.PutImage(0, -1, image, kNormalPut);
  EXPECT_TRUE(LitPixels(target).empty());
  target.PutImage(630, 0, image, kNormalPut);  // ends on the last column
  // Source 10..19 lands on 630..639 by 0..9.
  EXPECT_EQ(LitPixels(target), Moved(10, 10, 19, 19, 620, -10));
}

TEST_F(SurfaceImageTest, CutOffAtTheBottom) {
  std::vector<uint8_t> image;
  screen.GetImage(0, 0, 639, 199, image);
  Surface target;
  // Only rows 185..199 fit, so source rows 0 to 14 show.
  target.PutImage(0, 185, image, kNormalPut);
  EXPECT_EQ(LitPixels(target), Moved(0, 0, 639, 14, 0, 185));
}

TEST_F(SurfaceImageTest, PixelsOffTheScreenReadAsDark) {
  std::vector<uint8_t> image;
  // An 18 by 18 image whose first 5 rows and columns lie off the screen.
  screen.GetImage(-5, -5, 12, 12, image);
  Surface target;
  // A lit target lets the image's dark pixels show as zeros.
  target.Bar(0, 0, 639, 199);
  target.PutImage(100, 100, image, kNormalPut);
  for (int y = 100; y <= 117; ++y) {
    for (int x = 100; x <= 117; ++x) {
      // Target 100 maps to source -5, so x - 105 recovers the source column.
      const int source_x = x - 105, source_y = y - 105;
      EXPECT_EQ(target.GetPixel(x, y), screen.GetPixel(source_x, source_y)) << x << "," << y;
    }
  }
  // Source (10, 10), the line's start and lit.
  EXPECT_EQ(target.GetPixel(115, 115), 1);
  EXPECT_EQ(target.GetPixel(118, 100), 1);  // beside the image: untouched
}

TEST(SurfaceImage, SwappedCornersGiveTheSameImage) {
  Surface screen;
  screen.Line(0, 0, 30, 20);
  std::vector<uint8_t> a, b;
  screen.GetImage(0, 0, 30, 20, a);
  screen.GetImage(30, 20, 0, 0, b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(screen.ImageSize(30, 20, 0, 0), screen.ImageSize(0, 0, 30, 20));
}

// The largest rectangles stay small and safe: nothing past the screen's
// height or width is kept, and nothing outside the buffer or screen is
// touched.
TEST(SurfaceImage, HugeRectanglesAreBoundedAndHarmless) {
  Surface screen;
  screen.Bar(0, 0, 639, 199);
  // At most the whole screen: 200 rows of 80 bytes plus 4 more.
  EXPECT_LE(screen.ImageSize(-32768, -32768, 32767, 32767), 4u + 200u * 80u);
  std::vector<uint8_t> image;
  screen.GetImage(-32768, -32768, 32767, 32767, image);
  screen.PutImage(0, 0, image, kNormalPut);  // far wider than the screen: refused
  EXPECT_EQ(LitPixels(screen).size(), 640u * 200u);
  screen.GetImage(0, -32768, 639, 32767, image);
  screen.PutImage(0, 0, image, kNormalPut);
  // The image's first row comes from far above the screen.
  EXPECT_EQ(screen.GetPixel(0, 0), 0);  // from above the screen: dark
  screen.GetImage(0, 0, 639, 199, image);
  EXPECT_EQ(image.size(), 4u + 200u * 80u);
}

TEST(SurfaceImage, MalformedBuffersDrawNothing) {
  Surface screen;
  screen.PutImage(0, 0, {}, kNormalPut);
  screen.PutImage(0, 0, {0xFF, 0x00, 0x09, 0x00, 0xFF}, kNormalPut);  // 256x10 but 1 byte
  EXPECT_TRUE(LitPixels(screen).empty());
}

}  // namespace
}  // namespace folio
