#pragma once

#include <cstddef>
#include <string_view>

namespace folio {

// A "bi" line asks for the size of its big text in column 4 and for its
// alignment in column 5 (counted from 1); the text is the line after it.
inline constexpr std::size_t kBigTextSizeColumn = 4;
inline constexpr std::size_t kBigTextAlignColumn = 5;

// The Triplex size the "bi" line `line` asks for (2 or 5), or 0 when its
// column 4 holds anything else or nothing: the text style stays as it was.
int BigTextSize(std::string_view line);

// The horizontal alignment the "bi" line `line` asks for (kCenterText,
// kLeftText or kRightText for C, L or R), or -1 when its column 5 holds
// anything else or nothing: the alignment stays as it was.
int BigTextAlignment(std::string_view line);

}  // namespace folio
