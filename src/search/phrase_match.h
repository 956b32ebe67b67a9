#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace folio {

// Whether `phrase` (which holds no a..z) continues in `line` from its first
// character at `start` on: every further character, upper-cased, must equal
// the phrase's, and the line must not end first.
bool MatchRestOfPhrase(std::string_view line, std::size_t start, std::string_view phrase);

// Whether `phrase` starts at some column of `line`, letters a..z folded to
// upper case and every other byte exact. An empty phrase matches nothing.
bool LineHoldsPhrase(std::string_view line, std::string_view phrase);

}  // namespace folio
