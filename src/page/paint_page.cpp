#include "page/paint_page.h"

#include "page/page_interpreter.h"

namespace folio {

void PaintPage(Viewer& viewer) {
  Surface& surface = viewer.pc.display.graphics;
  surface.SetLineStyle(kSolidLine, 0, kNormWidth);
  surface.SetFillStyle(kSolidFill, 0);
  {
    // The interpreter owns the open page file; it is closed when it goes.
    PageInterpreter interpreter(viewer, viewer.pc.files.OpenText(viewer.state.page_file));
    interpreter.Run();
  }
  surface.SetFillStyle(viewer.state.page.fill_pattern, PageInterpreter::kFillColour);
  surface.SetLineStyle(kSolidLine, 0, kNormWidth);
}

}  // namespace folio
