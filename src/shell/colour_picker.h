#pragma once

#include "shell/state.h"

namespace folio {

// The COLOR command.
void PickColour(Viewer& viewer);

}  // namespace folio
