/*
 * Shows a page's progress as a percentage in a fixed screen area.
 */
#include "search/progress_figure.h"

namespace folio {

namespace {

constexpr int16_t kAreaX1 = 270;
constexpr int16_t kAreaY1 = 136;
constexpr int16_t kAreaX2 = 363;
constexpr int16_t kAreaY2 = 165;
constexpr int16_t kFigureX = 285;
constexpr int16_t kFigureY = 136;
constexpr int kFigureSize = 2;
constexpr int kFigureTextSize = 1;

}  // namespace

std::string ProgressFigureText(int16_t page) {
  return std::to_string(ProgressPercent(page)) + " %";
}

void DrawProgressFigure(Surface& screen, int16_t page) {
  // Clears the area, so a shorter figure leaves no old digits.
  screen.Bar(kAreaX1, kAreaY1, kAreaX2, kAreaY2);
  screen.SetTextStyle(kDefaultFont, kHorizDir, kFigureSize);
  screen.OutTextXY(kFigureX, kFigureY, ProgressFigureText(page));
  // Text size goes back to 1 for later text.
  screen.SetTextStyle(kDefaultFont, kHorizDir, kFigureTextSize);
}

}  // namespace folio
