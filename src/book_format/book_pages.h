#pragma once

#include <cstdint>
#include <string>

namespace folio {

// A book's pages are the files "0" to "77".
inline constexpr int16_t kFirstPage = 0;
inline constexpr int16_t kLastPage = 77;

inline std::string PageFileName(int16_t page) { return std::to_string(page); }

}  // namespace folio
