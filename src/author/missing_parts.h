#pragma once

#include <string>

#include "pc/book_files.h"

namespace folio {

// What the whole book's export would lack of what its index leads to and
// its pages, in one phrase ("pages 5 and 60 to 77 and the chart
// \"spokes\""), or nothing when the book has every page and chart. (A book
// without an index page or help is exported without them, as before.)
std::string MissingParts(const BookFiles& files);

}  // namespace folio
