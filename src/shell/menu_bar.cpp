/*
 * Draws the bottom menu bar and the highlight over one button, taking labels from ButtonOnPage so
 * button 7 follows the current page. Each call also keeps the highlighted label in the surface's
 * words: DrawMenuBar clears it, and HighlightSelectedButton sets it, so the bar reports no
 * selection until the highlight is drawn again.
 */
#include "shell/menu_bar.h"

#include <algorithm>
#include <string_view>

#include "shell/menu_buttons.h"

namespace folio {

void DrawMenuBar(Surface& surface, int16_t current_page) {
  surface.SetLineStyle(kSolidLine, 0, kNormWidth);
  surface.SetColor(1);
  surface.SetFillStyle(kSolidFill, 0);
  // Blank the inside of the frame over whatever the page drew there.
  surface.Bar(1, kBarInsideTop, kScreenWidth - 2, kBarInsideBottom);
  // A divider at each multiple of kCellWidth short of the screen's width, from the blanked inside
  // down to the frame's bottom row.
  for (int16_t x = kCellWidth; x < kScreenWidth; x += kCellWidth) {
    surface.Line(x, kBarInsideTop, x, kMenuBarBottom);
  }
  for (uint8_t button = kFirstButton; button <= kLastButton; ++button) {
    const MenuButton shown = ButtonOnPage(button, current_page);
    surface.OutTextXY(shown.label_x, kLabelY, shown.label);
  }
  surface.Words().selected_button.clear();
}

void HighlightSelectedButton(Surface& surface, uint8_t selected_button, int16_t current_page) {
  const MenuButton selected = ButtonOnPage(selected_button, current_page);
  surface.SetFillStyle(kSolidFill, 1);
  // Colour 0 text on a fill of colour 1 inverts the label against the plain bar.
  surface.SetColor(0);
  surface.Bar(selected.highlight_left, kHighlightTop, selected.highlight_right, kHighlightBottom);
  surface.OutTextXY(selected.label_x, kLabelY, selected.label);
  // Where the highlight is, for a reader who cannot see it.
  const std::string_view label = selected.label;
  // Leading blanks are dropped, so " HELP" is stored as "HELP"; for an all-blank label, find gives
  // npos and min turns it into an empty string.
  surface.Words().selected_button =
      label.substr(std::min(label.find_first_not_of(' '), label.size()));
}

}  // namespace folio
