#pragma once

#include <map>
#include <string>
#include <string_view>

namespace folio {

// Sixteen hex digits that name a book by its contents: every file's name
// and bytes except `left_out` (the position, which changes as it is read).
// The same files give the same name whatever archive or path they came
// from, so that a renamed or moved book keeps its place.
std::string BookContentsHash(const std::map<std::string, std::string, std::less<>>& files,
                             std::string_view left_out);

}  // namespace folio
