#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "pc/host.h"
#include "pc/text_console.h"

namespace folio {

// Where the start screen shows: each offers its own ways to open a book.
enum class StartScreenPlace { kWindow, kWebPage };

// The screen a window shows while no book is open: how to open one, that
// Enter opens the sample book when one is installed, and, when the last try
// failed, why (`problem`, one line of any length).
void WriteStartScreen(std::string_view problem, bool sample_book, TextConsole& console,
                      StartScreenPlace place = StartScreenPlace::kWindow);

// Shows the start screen until a folder or archive is dropped onto the
// window, or Enter is pressed while there is a `sample_book`: the book's
// path. Esc ends the run (QuitExit), as do Ctrl+Break (CtrlBreakExit) and
// closing the window (WindowClosed).
std::filesystem::path WaitForBook(Host& host, std::string_view problem,
                                  const std::optional<std::filesystem::path>& sample_book,
                                  StartScreenPlace place = StartScreenPlace::kWindow);

}  // namespace folio
