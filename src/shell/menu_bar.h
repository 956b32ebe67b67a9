#pragma once

#include "shell/state.h"

namespace folio {

// The selected button's label in colour 0 on a bar of colour 1, over the
// bar DrawMenuBar drew.
void HighlightSelectedButton(Viewer& viewer);

}  // namespace folio
