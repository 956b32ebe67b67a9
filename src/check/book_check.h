#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "check/page_painting_check.h"
#include "pc/book_files.h"

namespace folio {

// Reads every file of the book the way the viewer does, and reports each
// problem: files it would miss, names it could not tell apart, and what is
// wrong inside the pages, help, index and charts. In book order: the files
// first, then page by page.
Findings CheckBook(const BookFiles& files);

// What to check in one file that the viewer reads as a page script (a page,
// "help", "goto") or as a chart.
enum class BookFileKind { kPage, kHelp, kIndex, kChart };
Findings CheckBookFile(std::string name, BookFileKind kind, std::string_view bytes);
// The same, painting in `room`, which a check of many files makes once.
Findings CheckBookFile(std::string name, BookFileKind kind, std::string_view bytes,
                       PaintingRoom& room);

}  // namespace folio
