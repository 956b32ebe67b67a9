#include "pc/console_input.h"

#include "pc/dos_string.h"
#include "pc/key.h"

namespace folio {

namespace {

constexpr uint8_t kFirstCharacter = 32;

// Blanks the character before the cursor and leaves the cursor on it, going
// back over a row end when the echo wrapped.
void EraseLastEcho(TextConsole& console) {
  int column = console.CursorColumn() - 1;
  int row = console.CursorRow();
  if (column < 1) {
    if (row == 1) return;
    column = TextConsole::kColumns;
    --row;
  }
  console.GotoXY(column, row);
  console.Write(" ");
  console.GotoXY(column, row);
}

}  // namespace

std::string ReadConsoleLine(Keyboard& keyboard, TextConsole& console) {
  std::string line;
  for (;;) {
    const uint8_t key = keyboard.ReadKey();
    if (key == kExtendedKey) {
      keyboard.ReadKey();  // its scan code: the key has no character
    } else if (key == kEnterKey) {
      console.Write("\r\n");
      return line;
    } else if (key == kBackspaceKey) {
      if (!line.empty()) {
        line.pop_back();
        EraseLastEcho(console);
      }
    } else if (key == kEscKey) {
      for (; !line.empty(); line.pop_back()) EraseLastEcho(console);
    } else if (key >= kFirstCharacter && line.size() < kMaxStringLength) {
      line.push_back(static_cast<char>(key));
      console.Write(std::string_view(&line.back(), 1));
    }
  }
}

}  // namespace folio
