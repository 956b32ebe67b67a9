/*
 * Lists the display's words line by line, from the text console's rows or the graphics surface's
 * recorded words, and converts them to UTF-8 for copying.
 */
#include "hosts/words_in_reading_order.h"

#include "pc/cp437_text.h"

namespace folio {

namespace {

// Adds `line` without its trailing blanks, unless nothing is left.
void AddLine(std::vector<std::string>& lines, const std::string& line) {
  // An all-blank line finds no position and is dropped, while "ab  " becomes "ab".
  const auto last = line.find_last_not_of(' ');
  if (last != std::string::npos) lines.push_back(line.substr(0, last + 1));
}

std::vector<std::string> GraphicsWords(const ScreenWords& words) {
  // Drawn lines are taken as they are; only the dialog and highlight lines are trimmed or skipped.
  std::vector<std::string> lines = words.drawn;
  AddLine(lines, words.dialog);
  AddLine(lines, words.selected_button);
  return lines;
}

std::vector<std::string> TextRows(const TextConsole& text) {
  std::vector<std::string> rows;
  for (int row = 1; row <= TextConsole::kRows; ++row) rows.push_back(text.RowText(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace

std::vector<std::string> WordsOnScreen(const Display& display) {
  if (display.mode == VideoMode::kText) return TextRows(display.text);
  return GraphicsWords(display.graphics.Words());
}

std::string WordsOnScreenUtf8(const Display& display) {
  std::string utf8;
  for (const std::string& line : WordsOnScreen(display)) {
    utf8 += Cp437ToUtf8(line);
    utf8 += '\n';
  }
  return utf8;
}

}  // namespace folio
