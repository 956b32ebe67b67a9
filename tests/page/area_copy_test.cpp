#include <string>

#include "page_fixture.h"

namespace folio::testing {
namespace {

// An 11x11 square outline at (10,10)-(20,20): 40 lit pixels.
constexpr std::string_view kSquare = "rectangle 10/10/20/20\n";

TEST_F(PageTest, CopyOntoAnOverlappingPlaceTakesTheImageFirst) {
  Paint(std::string(kSquare) + "KC 10/10/20/20/15/15");
  EXPECT_EQ(Pixel(10, 10), 1);  // the source stays
  EXPECT_EQ(Pixel(10, 20), 1);
  EXPECT_EQ(Pixel(15, 15), 1);  // the copy's corners
  EXPECT_EQ(Pixel(25, 25), 1);
  EXPECT_EQ(Pixel(25, 15), 1);
  // The copy replaces what was under it: the old corner lies inside it.
  EXPECT_EQ(Pixel(20, 20), 0);
  EXPECT_EQ(Pixel(20, 15), 1);
}

TEST_F(PageTest, MoveClearsWhatTheCopyDoesNotCover) {
  Paint(std::string(kSquare) + "KV 10/10/20/20/15/15");
  EXPECT_EQ(Pixel(10, 10), 0);
  EXPECT_EQ(Pixel(10, 14), 0);
  EXPECT_EQ(Pixel(14, 20), 0);
  EXPECT_EQ(Pixel(20, 20), 0);
  EXPECT_EQ(Pixel(15, 15), 1);
  EXPECT_EQ(Pixel(25, 25), 1);
  EXPECT_EQ(LitCount(), 40);
}

TEST_F(PageTest, MoveAwayLeavesOnlyTheCopy) {
  Paint(std::string(kSquare) + "KV 10/10/20/20/100/50\nKC 100/50/110/60/200/50");
  Surface expected = FreshSurface();
  expected.Rectangle(100, 50, 110, 60);
  expected.Rectangle(200, 50, 210, 60);
  EXPECT_TRUE(SameScreen(Screen(), expected));
}

// Rectangles the other way round, off the screen or far too large: whatever
// the surface makes of them, the page goes on and nothing else is touched.
TEST_F(PageTest, OddAreasLeaveThePageGoingOn) {
  const std::string odd_areas[] = {
      "KC 20/20/10/10/0/0",     "KV 20/20/10/10/0/0",
      "KV -50/-50/700/300/0/0", "KC -32768/-32768/32767/32767/5/5",
      "KV 0/0/639/199/600/0",   "KC 10/10/20/20/-5/-5",
      "KC 10/10/20/20/630/190", "KV 10/10/20/20/32767/32767",
  };
  for (const std::string& line : odd_areas) {
    Screen().ClearDevice();
    Paint(std::string(kSquare) + line + "\nrectangle 300/100/310/110\n");
    EXPECT_EQ(Pixel(300, 100), 1) << line;
    EXPECT_EQ(Pixel(310, 110), 1) << line;
  }
}

}  // namespace
}  // namespace folio::testing
