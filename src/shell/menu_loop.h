#pragma once

#include <string_view>

#include "shell/state.h"

namespace folio {

// Shows the current page with the menu bar, reads keys until one chooses a
// command, runs it, and starts over; ends only by throwing a ProgramExit
// (the quit keys and QUIT end the program).
[[noreturn]] void MenuLoop(Viewer& viewer);

// The page script HELP shows.
inline constexpr std::string_view kHelpFileName = "help";

}  // namespace folio
