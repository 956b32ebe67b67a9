#pragma once

#include "shell/state.h"

namespace folio {

// The GOTO command.
void GoToIndex(Viewer& viewer);

}  // namespace folio
