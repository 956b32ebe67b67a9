#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "e2e/menu_screens.h"
#include "pc/surface.h"

namespace folio::testing::menu_screens {
namespace {

struct Label {
  int16_t x;
  std::string_view text;
};

constexpr Label kLabels[] = {{17, " HELP"}, {103, "BACK"}, {175, " NEXT"},  {252, "RESUME"},
                             {340, "QUIT"}, {423, "GOTO"}, {494, "SEARCH"}, {570, " COLOR"}};
constexpr Label kOrderLabel{497, "ORDER"};

// The bar as the reader should see it under a page that draws nothing there.
Surface ExpectedBar(int page, int selected) {
  Surface bar;
  bar.Reset();
  bar.Rectangle(0, 187, 639, 199);
  for (int16_t x = 80; x <= 560; x += 80) bar.Line(x, 188, x, 199);
  for (int button = 1; button <= 8; ++button) {
    const Label label = (button == 7 && page >= 57) ? kOrderLabel : kLabels[button - 1];
    const bool lit = button == selected;
    if (lit) {
      const int16_t left = static_cast<int16_t>(2 + 80 * (button - 1));
      bar.SetFillStyle(kSolidFill, 1);
      bar.Bar(left, 189, button == 8 ? 637 : left + 76, 197);
    }
    bar.SetColor(lit ? 0 : 1);
    bar.OutTextXY(label.x, 190, label.text);
  }
  return bar;
}

int DifferingPixels(const PngShot& shot, const Surface& expected) {
  int differing = 0;
  for (int y = 187; y < 200; ++y) {
    for (int x = 0; x < 640; ++x)
      differing += (shot.At(x, y) != 0) != (expected.GetPixel(x, y) != 0);
  }
  return differing;
}

TEST(MenuBar, DrawsEveryButtonWithTheSelectedOneHighlighted) {
  struct Case {
    int page;
    std::string keys;  // from page `page` with button 3 highlighted
    int selected;
  };
  const Case cases[] = {
      {0, "", 3},
      {56, "{Right}{Right}{Right}{Right}", 7},  // SEARCH up to page 56
      {57, "{Right}{Right}{Right}{Right}", 7},  // ORDER from page 57 on
      {77, "{Left}{Left}", 1},
      {3, "{Left}{Left}{Left}", 8},
      {60, "", 3},
  };
  for (const Case& c : cases) {
    BookRun run;
    const RunResult result = run.Run(KeysToPage(c.page) + c.keys);
    ASSERT_EQ(result.status, 0) << result.err;
    const PngShot shot = run.FinalShot();
    EXPECT_EQ(ShownPageMark(shot), c.page);
    EXPECT_EQ(DifferingPixels(shot, ExpectedBar(c.page, c.selected)), 0)
        << "page " << c.page << ", button " << c.selected;
  }
}

// The bar is drawn again over whatever the page put at the bottom of the
// screen.
TEST(MenuBar, CoversWhatThePageDrewUnderIt) {
  BookRun run;
  std::string page = "fa pixels\n596/2/1\n\nli\n";
  for (int y = 180; y < 200; ++y)
    page += "0/" + std::to_string(y) + "/639/" + std::to_string(y) + "\n";
  run.book.Write("0", Dos(page + "\n"));
  const RunResult result = run.Run("");
  ASSERT_EQ(result.status, 0) << result.err;
  const PngShot shot = run.FinalShot();
  ASSERT_EQ(shot.CountLit(0, 186, 639, 186), 640);  // the page's lines, just above the bar
  EXPECT_EQ(DifferingPixels(shot, ExpectedBar(0, 3)), 0);
}

}  // namespace
}  // namespace folio::testing::menu_screens
