#pragma once

#include <string>
#include <vector>

#include "pc/book_files.h"
#include "printing/book_document.h"

namespace folio {

// The book as one document, painted in memory as render paints it: the
// pictures `wanted` (numbers of rendered_pages.h, in book order, files the
// book has), each page its picture and the words it drew; the
// index as a reader opening it from the first page sees it, each entry it
// lists a link to its page or chart (an entry it does not list added below
// its words); the charts the index opens, as the chart viewer holds them;
// help when wanted. The chapters are the index's entries that lead to a
// part of the document, titled as the index lists them, then the index and
// help. An index or chart the book lacks is passed over. A page whose script
// ends in a run-time error throws it.
BookDocument ExportedBook(BookFiles& files, const std::string& title,
                          const std::vector<int>& wanted);

}  // namespace folio
