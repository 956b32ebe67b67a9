#pragma once

#include "book_format/book_index.h"
#include "shell/state.h"

namespace folio {

// Shows the current page with the menu bar, reads keys until one chooses a
// command, runs it, and starts over; ends only by throwing a ProgramExit
// (the quit keys and QUIT end the program).
[[noreturn]] void MenuLoop(Viewer& viewer);

}  // namespace folio
