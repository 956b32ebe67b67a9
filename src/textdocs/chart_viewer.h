#pragma once

#include "shell/state.h"

namespace folio {

// Shows the chart named in state.file_name in text mode; returns with
// graphics mode entered again.
void ShowChart(Viewer& viewer);

// Reads and acts on keys until the reader leaves the chart (Esc, Q, Enter,
// or a finished print-out).
void ChartKeyLoop(Viewer& viewer);

}  // namespace folio
