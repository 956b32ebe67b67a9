/*
 * Reads the size and alignment a "bi" line asks for from its fixed columns, giving a no-change
 * value for any other character.
 */
#include "book_format/big_text_columns.h"

#include "pc/surface.h"

namespace folio {

namespace {

char ColumnOf(std::string_view line, std::size_t column) {
  // Columns count from 1; a line too short to reach `column` reads as '\0', which matches no case,
  // so "bi" alone gives size 0 and alignment -1.
  return column <= line.size() ? line[column - 1] : '\0';
}

}  // namespace

int BigTextSize(std::string_view line) {
  switch (ColumnOf(line, kBigTextSizeColumn)) {
    case '2':
      return 2;
    case '5':
      return 5;
    default:
      return 0;
  }
}

int BigTextAlignment(std::string_view line) {
  switch (ColumnOf(line, kBigTextAlignColumn)) {
    case 'C':
      return kCenterText;
    case 'L':
      return kLeftText;
    case 'R':
      return kRightText;
    default:
      return -1;
  }
}

}  // namespace folio
