#pragma once

#include "shell/state.h"

namespace folio {

// Asks whether the printer is ready and, on Y, prints every line of the
// chart file. Leaves the answer in state.command_key (Esc after printing)
// and ends with lines 1 to 20 on the screen.
void PrintChart(Viewer& viewer);

}  // namespace folio
