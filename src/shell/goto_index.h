#pragma once

#include <string_view>
#include <vector>

#include "page/book_index.h"
#include "shell/state.h"

namespace folio {

// The GOTO command: the index page, an entry typed on it, and the page or
// chart the entry leads to (after a chart, the index again).
void GoToIndex(Viewer& viewer);

// The charts the index leads to, by file name.
std::vector<std::string_view> ChartsOfTheIndex();

}  // namespace folio
