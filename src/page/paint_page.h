#pragma once

#include "shell/state.h"

namespace folio {

// Opens the page file bound in state.page_file, carries out its script on
// the graphics screen and closes it. Callers clear the screen first.
void PaintPage(Viewer& viewer);

}  // namespace folio
