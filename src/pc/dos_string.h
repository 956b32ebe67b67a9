#pragma once

#include <cstddef>

namespace folio {

// Every string the viewer reads or keeps holds at most 80 characters: a
// longer text line is cut there and typed entries stop growing.
inline constexpr std::size_t kMaxStringLength = 80;

}  // namespace folio
