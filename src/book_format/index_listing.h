#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "book_format/book_index.h"

namespace folio {

// How a line the index page draws lists an entry: the entry's number after
// any blanks, then a blank, "." or ")" (or the line's end), its title, and,
// for a page, that page's number last, after a dot leader or two blanks
// ("Welcome ......   0", "Sound    31"). The index page is the book's; the
// entries and where they lead are the program's (kGotoEntries).
struct IndexListing {
  std::string_view typed;        // the entry's number as the line writes it
  std::size_t typed_column = 0;  // from 1
  std::string_view title;        // without its leader and page number
  std::optional<int> page;       // the page number the line ends with
  std::size_t page_column = 0;   // from 1, when there is one
};

// The listing `line` holds, or nothing when it does not begin with a number.
std::optional<IndexListing> ReadIndexListing(std::string_view line);

// The entry the viewer opens for `typed`, or null when typing it leads
// nowhere (the viewer goes back to the page it came from).
const GotoEntry* EntryTyped(std::string_view typed);

}  // namespace folio
