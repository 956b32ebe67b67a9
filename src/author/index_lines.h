#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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
// `entry`: its number, after any blanks, then a blank or the line's end.
std::optional<IndexLine> FindIndexLine(const std::vector<std::string>& words,
                                       const GotoEntry& entry);

// The title of a listing line's text after the entry's number: blanks
// trimmed, then a last word that is `page` in decimal (for an entry that
// leads to a page), then the dots and blanks of a leader.
std::string EntryTitle(std::string_view after_number, std::optional<int> page);

}  // namespace folio
