/*
 * Scans the drawn lines in order and returns the first one whose ReadIndexListing matches the
 * entry's typed number, with its position and title; nullopt when none does.
 */
#include "author/index_lines.h"

#include "book_format/index_listing.h"

namespace folio {

std::optional<IndexLine> FindIndexLine(const std::vector<std::string>& words,
                                       const GotoEntry& entry) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::optional<IndexListing> listing = ReadIndexListing(words[i]);
    if (listing && listing->typed == entry.typed) return IndexLine{i, std::string(listing->title)};
  }
  return std::nullopt;
}

}  // namespace folio
