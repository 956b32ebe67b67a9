#include "page/page_interpreter.h"

namespace folio {
namespace {

// The Triplex sizes a "bi" line can ask for in its column 4.
int BigTextSize(char digit) {
  switch (digit) {
    case '2':
      return 2;
    case '5':
      return 5;
    default:
      return 0;  // keep the current text style
  }
}

// The horizontal alignment column 5 asks for; -1 keeps the current one.
int BigTextAlignment(char letter) {
  switch (letter) {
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

char ColumnOf(std::string_view line, std::size_t column) {
  return column <= line.size() ? line[column - 1] : '\0';
}

}  // namespace

void PageInterpreter::BigText(const Numbers& n) {
  if (const int size = BigTextSize(ColumnOf(line_buffer_, 4)); size != 0) {
    surface_.SetTextStyle(kTriplexFont, kHorizDir, size);
  }
  if (const int alignment = BigTextAlignment(ColumnOf(line_buffer_, 5)); alignment >= 0) {
    surface_.SetTextJustify(alignment, kCenterText);
  }
  // The next line is always the text, whatever it holds.
  page_file_.ReadLine(line_buffer_);
  if (surface_.TextMayShow(n[0], n[1], line_buffer_)) surface_.Words().AddPageLine(line_buffer_);
  surface_.OutTextXY(n[0], n[1], line_buffer_);
  RestoreFillStyle();
  surface_.SetTextStyle(kDefaultFont, kHorizDir, 1);
  surface_.SetTextJustify(kLeftText, kTopText);
}

}  // namespace folio
