#pragma once

#include <functional>
#include <map>
#include <string>

namespace folio {

// A new book that folio check accepts, as file names and their bytes: pages
// 0 to 77 (a title page, a few that show the commands, the rest to fill in),
// "help", "goto" and the two charts the index opens, CR LF throughout.
std::map<std::string, std::string, std::less<>> SkeletonBook();

}  // namespace folio
