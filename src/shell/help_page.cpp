#include "page/paint_page.h"
#include "shell/menu.h"

namespace folio {

void ShowHelp(Viewer& viewer) {
  viewer.pc.display.graphics.ClearDevice();
  viewer.state.page_file = "help";
  PaintPage(viewer);
  // One byte only: an extended key's scan code stays for the menu loop.
  viewer.pc.keyboard.ReadKey();
}

}  // namespace folio
