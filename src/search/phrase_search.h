#pragma once

#include "shell/state.h"

namespace folio {

// The SEARCH command.
void PhraseSearch(Viewer& viewer);

}  // namespace folio
