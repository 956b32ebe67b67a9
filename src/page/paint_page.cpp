#include "page/paint_page.h"

#include "page/page_interpreter.h"

namespace folio {

void PaintPage(std::string_view page_file, Surface& surface, Speaker& speaker,
               const BookFiles& files, PageMemory& memory) {
  surface.SetLineStyle(kSolidLine, 0, kNormWidth);
  surface.SetFillStyle(kSolidFill, 0);
  // The interpreter owns the open page file; it is closed when it goes.
  PageInterpreter(surface, speaker, memory, files.OpenText(page_file, "page file")).Run();
  surface.SetFillStyle(memory.fill_pattern, PageInterpreter::kFillColour);
  surface.SetLineStyle(kSolidLine, 0, kNormWidth);
}

}  // namespace folio
