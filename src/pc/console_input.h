#pragma once

#include <string>

#include "pc/keyboard.h"
#include "pc/text_console.h"

namespace folio {

// Reads a line from the keyboard with echo on the text console: Backspace
// removes the last character, Esc the whole line, Enter ends it and moves to
// the next row; other control keys and keys without a character are
// ignored. The result keeps at most its first 80 characters.
std::string ReadConsoleLine(Keyboard& keyboard, TextConsole& console);

}  // namespace folio
