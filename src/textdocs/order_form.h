#pragma once

#include "shell/state.h"

namespace folio {

// The ORDER command.
void PrintOrderForm(Viewer& viewer);

}  // namespace folio
