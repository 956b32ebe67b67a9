/*
 * Two nested rectangles: the screen's edge, then one inset 6 pixels across and 3 down.
 */
#include "book_format/index_frame.h"

namespace folio {

void DrawIndexFrame(Surface& screen) {
  screen.Rectangle(0, 0, 639, 199);
  screen.Rectangle(6, 3, 633, 196);
}

}  // namespace folio
