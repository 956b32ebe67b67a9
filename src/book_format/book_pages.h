#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace folio {

// A book's pages are the files "0" to "77".
inline constexpr int16_t kFirstPage = 0;
inline constexpr int16_t kLastPage = 77;

inline std::string PageFileName(int16_t page) { return std::to_string(page); }

// The page whose file is `name` as PageFileName spells it (no sign, blank or
// leading zero), or nothing.
inline std::optional<int16_t> PageNamed(std::string_view name) {
  for (int16_t page = kFirstPage; page <= kLastPage; ++page) {
    if (PageFileName(page) == name) return page;
  }
  return std::nullopt;
}

}  // namespace folio
