#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "book_format/book_index.h"

namespace folio {

// Where the index page lists an entry: the line it drew that begins with
// the entry's number, and the entry's title on it (code page 437), without
// the dot leaders and the page number that follow it.
struct IndexLine {
  std::size_t line = 0;
  std::string title;
};

// The first line of `words` (the index page's drawn lines) that lists
// `entry`, read as the checker reads it (book_format/index_listing.h).
std::optional<IndexLine> FindIndexLine(const std::vector<std::string>& words,
                                       const GotoEntry& entry);

}  // namespace folio
