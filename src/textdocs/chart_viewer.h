#pragma once

#include "shell/state.h"

namespace folio {

// Shows the chart named in state.file_name in text mode; returns with
// graphics mode entered again.
void ShowChart(Viewer& viewer);

}  // namespace folio
