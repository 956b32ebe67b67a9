#pragma once

#include <string>

#include "platform/book_document.h"
#include "platform/book_files.h"

namespace folio {

// The book as one document, painted in memory as render paints it: pages
// 0 to 77 that the book has, each its picture and the words it drew; the
// index as a reader opening it from the first page sees it, each entry it
// lists a link to its page or chart (an entry it does not list added below
// its words); the charts the index opens, as the chart viewer holds them;
// help. The chapters are the index's entries that lead somewhere in the
// book, titled as the index lists them, then the index and help. Files the
// book lacks are passed over. A page whose script ends in a run-time error
// throws it.
BookDocument ExportedBook(BookFiles& files, const std::string& title);

}  // namespace folio
