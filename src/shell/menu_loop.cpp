#include <string>

#include "page/paint_page.h"
#include "shell/menu.h"
#include "shell/menu_buttons.h"
#include "shell/menu_pass.h"

namespace folio {
namespace {

void ShowPageView(Viewer& viewer) {
  Surface& surface = viewer.pc.display.graphics;
  State& state = viewer.state;
  surface.ClearDevice();
  state.file_name = std::to_string(state.current_page);
  state.page_file = state.file_name;
  PaintPage(viewer);
  surface.SetLineStyle(kSolidLine, 0, kNormWidth);
  // The frame takes the drawing colour, which every way here leaves at 1.
  surface.Rectangle(0, kBarFrameTop, kScreenWidth - 1, kBarFrameBottom);
}

}  // namespace

void MenuLoop(Viewer& viewer) {
  // Each command returns here before the next page view, so a long session
  // builds nothing up.
  for (;;) {
    ShowPageView(viewer);
    ChooseCommand(viewer);
    DispatchCommand(viewer);
  }
}

}  // namespace folio
