/*
 * Draws one line of big text: size and alignment come from the command line, the text comes from
 * the next line, and the text style returns to its defaults afterwards.
 */
#include <cstddef>
#include <optional>

#include "book_format/big_text_columns.h"
#include "page/page_interpreter.h"

namespace folio {

void PageInterpreter::BigText(const Numbers& n) {
  // A size of 0 or a negative alignment leaves the current setting as it is.
  if (const int size = BigTextSize(line_buffer_); size != 0) {
    surface_.SetTextStyle(kTriplexFont, kHorizDir, size);
  }
  if (const int alignment = BigTextAlignment(line_buffer_); alignment >= 0) {
    surface_.SetTextJustify(alignment, kCenterText);
  }
  // The next line is always the text, whatever it holds.
  page_file_.ReadLine(line_buffer_);
  std::optional<std::size_t> kept;
  if (surface_.TextMayShow(n[0], n[1], line_buffer_)) kept = surface_.AddPageLine(line_buffer_);
  if (kept) surface_.SetWordPen(*kept, 0);
  surface_.OutTextXY(n[0], n[1], line_buffer_);
  surface_.LiftWordPen();
  RestoreFillStyle();
  surface_.SetTextStyle(kDefaultFont, kHorizDir, 1);
  surface_.SetTextJustify(kLeftText, kTopText);
}

}  // namespace folio
