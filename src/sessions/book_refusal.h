#pragma once

#include <optional>
#include <string>

#include "pc/book_files.h"

namespace folio {

// Why a book cannot be read as it stands: one line for standard error and
// the exit status.
struct BookRefusal {
  std::string message;
  int status = 0;
};

// Looks at the names in the book before the viewer starts: two names that
// differ only in case where the viewer opens one of them (status 64: folio
// will not guess which), or none of the files every book has (status 66).
std::optional<BookRefusal> CheckBookNames(const BookFiles& files);

// Only the second of these: none of the files every book has (status 66).
std::optional<BookRefusal> CheckBookMarkers(const BookFiles& files);

}  // namespace folio
