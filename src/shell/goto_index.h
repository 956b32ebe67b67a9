#pragma once

#include "book_format/book_index.h"
#include "shell/state.h"

namespace folio {

// The GOTO command: the index page, an entry typed on it, and the page or
// chart the entry leads to (after a chart, the index again).
void GoToIndex(Viewer& viewer);

}  // namespace folio
