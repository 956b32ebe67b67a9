#pragma once

#include <optional>

#include "check/book_text.h"
#include "pc/book_files.h"

namespace folio {

// What the index page promises against what the viewer does with each
// entry: an entry it lists that leads to a page or chart the book does not
// have, a page number it lists beside an entry that leads elsewhere, an
// entry it lists that the viewer does not have, and the entries it does not
// list that still lead to missing files. `index` is the index page, if the
// book has one.
void CheckIndexEntries(const BookFiles& files, const std::optional<BookText>& index,
                       Findings& findings);

}  // namespace folio
