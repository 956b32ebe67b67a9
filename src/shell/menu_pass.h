#pragma once

#include "shell/state.h"

namespace folio {

// Menu passes over the painted page: draws the bar and its highlight, reads
// keys, moves the highlight, and returns once a key chooses a command, its
// code in state.command_key. The quit keys end the program here.
void ChooseCommand(Viewer& viewer);

}  // namespace folio
