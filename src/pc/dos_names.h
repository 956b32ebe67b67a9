#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace folio {

// DOS found a file whatever the case of its name, and books come off floppies
// and out of archives with their names in upper case. Only ASCII letters are
// folded: the names a book's files have are ASCII.
bool SameDosName(std::string_view a, std::string_view b);

// The name among `present` that the viewer's `wanted` opens: `wanted` itself
// when present, otherwise the one name equal to it ignoring case. Two such
// names and neither exact find nothing: folio never guesses between them.
std::optional<std::string> FindDosName(std::string_view wanted,
                                       std::span<const std::string> present);

// Whether two names among `present` differ only in case. Answered without
// folding when no letter of any name is upper case, or none lower case.
bool HasCaseTwins(std::span<const std::string> present);

// Two names among `present` that differ only in case and are both what one of
// `wanted` would open, or nothing when every wanted name is unambiguous.
std::optional<std::pair<std::string, std::string>> FindCaseClash(
    std::span<const std::string> wanted, std::span<const std::string> present);

}  // namespace folio
