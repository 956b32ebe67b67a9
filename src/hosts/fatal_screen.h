#pragma once

#include <string_view>

#include "pc/text_console.h"

namespace folio {

// The text screen a window shows when a run-time error ends the run: the
// report as the DOS console had it, its cause in words (none when empty),
// and how to close the window.
void WriteFatalScreen(std::string_view report, std::string_view cause, TextConsole& console);

}  // namespace folio
