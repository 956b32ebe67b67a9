#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace folio {

// Why a line that selects no command looks as though it was meant to be one
// (a code in the wrong case or mistyped, a "style" line that is not exactly
// "style1" or "style3", a command indented from column 1), or nothing for
// a line that reads as a comment.
std::optional<std::string> MistypedCommand(std::string_view line);

}  // namespace folio
