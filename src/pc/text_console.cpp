/*
 * Keeps the 80x25 text screen as one flat, row-major byte array with a cursor counted from 1.
 * Write handles CR, LF, backspace and bell itself and hands every other byte to Put, which stores
 * it at the cursor and steps right. Stepping past column 80, or an LF, goes through NewLine: it
 * moves down a row or, on the last row, shifts the array up one row and blanks the bottom row,
 * leaving the cursor on row 25. ClrScr blanks the cells, homes the cursor and counts the clear;
 * the constructor begins with it.
 */
#include "pc/text_console.h"

#include <algorithm>

namespace folio {

namespace {

constexpr uint8_t kBlank = ' ';
constexpr uint8_t kBell = 7;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kLineFeedCode = 10;
constexpr uint8_t kCarriageReturnCode = 13;

}  // namespace

TextConsole::TextConsole() { ClrScr(); }

void TextConsole::ClrScr() {
  cells_.fill(kBlank);
  column_ = 1;
  row_ = 1;
  ++clears_;
}

void TextConsole::GotoXY(int column, int row) {
  // Like the CRT unit, a place off the screen leaves the cursor where it is.
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  column_ = column;
  row_ = row;
}

void TextConsole::Write(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    switch (byte) {
      case kCarriageReturnCode:
        column_ = 1;
        break;
      case kLineFeedCode:
        NewLine();
        break;
      case kBackspace:
        if (column_ > 1) --column_;
        break;
      case kBell:
        break;  // the console has no speaker of its own
      default:
        Put(byte);
    }
  }
}

void TextConsole::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

uint8_t TextConsole::CharAt(int column, int row) const {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return kBlank;
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

std::string TextConsole::RowText(int row) const {
  if (row < 1 || row > kRows) return {};
  const auto begin = cells_.begin() + (row - 1) * kColumns;
  auto end = begin + kColumns;
  while (end != begin && *(end - 1) == kBlank) --end;
  return std::string(begin, end);
}

void TextConsole::Put(uint8_t byte) {
  // The cursor stays within 1..80 and 1..25, so the index lies in 0..1999; for example, column 80
  // of row 25 gives 24·80 + 79 = 1999.
  cells_[static_cast<std::size_t>((row_ - 1) * kColumns + (column_ - 1))] = byte;
  if (++column_ > kColumns) {
    column_ = 1;
    NewLine();
  }
}

void TextConsole::NewLine() {
  if (row_ < kRows) {
    ++row_;
    return;
  }
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), kBlank);
}

}  // namespace folio
