#pragma once

#include <filesystem>
#include <string_view>

#include "platform/host.h"
#include "platform/text_console.h"

namespace folio {

// The screen a window shows while no book is open: how to open one and,
// when the last try failed, why (`problem`, one line of any length).
void WriteStartScreen(std::string_view problem, TextConsole& console);

// Shows the start screen until a folder or archive is dropped onto the
// window: its path. Esc ends the run (QuitExit), as do Ctrl+Break
// (CtrlBreakExit) and closing the window (WindowClosed).
std::filesystem::path WaitForDroppedBook(Host& host, std::string_view problem);

}  // namespace folio
