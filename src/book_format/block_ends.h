#pragma once

#include <string_view>

namespace folio {

// The line that ends a text block: exactly this, with nothing around it.
inline constexpr std::string_view kTextBlockEnd = "~";

// Whether `line` ends a block of numbers ("so", "fa", "dr", "li"): only a
// line with no characters does, as blanks are data.
inline bool EndsNumberBlock(std::string_view line) { return line.empty(); }

}  // namespace folio
