#pragma once

#include <optional>
#include <string>

#include "printing/book_document.h"

namespace folio {

// The book as a PDF: one page a part, in order, each its heading, its
// picture at the 4:3 shape of a monitor with sharp pixels, and its lines
// below as text in the screen's font that can be searched and copied; a
// line with a link goes to its part's page; the chapters are the
// document's outline. A page grows past US letter when its lines need it.
// On failure, nothing, with the reason in `error`.
std::optional<std::string> BookPdf(const BookDocument& book, std::string& error);

}  // namespace folio
