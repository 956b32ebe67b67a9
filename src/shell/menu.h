#pragma once

#include "shell/state.h"

namespace folio {

[[noreturn]] void MenuLoop(Viewer& viewer);
void DrawMenuBar(Viewer& viewer);
// Runs the command whose code is in state.command_key and clamps the page.
void DispatchCommand(Viewer& viewer);
void ShowHelp(Viewer& viewer);

}  // namespace folio
