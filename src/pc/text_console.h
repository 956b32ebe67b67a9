#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace folio {

// The 80x25 text screen. Columns and rows count from 1. Written bytes go to
// the cursor, which moves right and wraps after column 80; CR goes to column
// 1, LF to the next row; past row 25 the screen scrolls up.
class TextConsole {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  TextConsole();

  void ClrScr();
  void GotoXY(int column, int row);
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});  // text, then CR LF

  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  uint8_t CharAt(int column, int row) const;
  // The row's 80 bytes with the trailing blanks removed.
  std::string RowText(int row) const;
  // How often the screen has been cleared: a question asked again on a
  // cleared screen is a new screen even when it reads the same.
  uint32_t Clears() const { return clears_; }

 private:
  void Put(uint8_t byte);
  void NewLine();

  std::array<uint8_t, kColumns * kRows> cells_{};
  int column_ = 1;
  int row_ = 1;
  uint32_t clears_ = 0;
};

}  // namespace folio
