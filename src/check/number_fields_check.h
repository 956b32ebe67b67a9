#pragma once

#include <cstddef>
#include <string_view>

#include "book_format/number_field.h"
#include "check/book_text.h"

namespace folio {

// What a number field of a command stands for, for the range it should lie in.
enum class FieldKind {
  kX,      // a column of the screen, 0 to 639
  kY,      // a row of the screen, 0 to 199
  kOther,  // a radius, an angle, a colour, a pattern, a time or a tone
};

// How a command line (or a block's data line) reads its numbers.
struct FieldLayout {
  std::string_view what;            // "'re'" or "a 'li' line", for messages
  std::size_t column = 1;           // where the first field begins
  std::size_t first_number_at = 3;  // where the author's numbers may begin
  int count = 0;
  const FieldKind* kinds = nullptr;  // `count` of them
  bool trailing_may_be_missing = false;
};

// Checks the fields of line `line_number` of `text` as `layout` says the
// viewer reads them: digits that begin before the column, digits past the
// five characters a field counts, a field that reads as 0 although something
// is written, fields left out or added, values off the screen. Gives the
// numbers the viewer reads.
Numbers CheckNumberFields(const BookText& text, std::size_t line_number, const FieldLayout& layout,
                          Findings& findings);

}  // namespace folio
