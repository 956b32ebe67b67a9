#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace folio {

// A page script's numbers are "/"-separated fields at fixed columns
// (counted from 1). Only the first five characters of a field count.
inline constexpr std::size_t kNumberFieldWidth = 5;
inline constexpr int kMaxNumbers = 6;
using Numbers = std::array<int16_t, kMaxNumbers>;

// Reads the field that begins at `column` of `line` (up to the next "/" or
// the end of the line) and moves `column` just past its "/". The field's
// counted characters are read by PascalVal and kept as their low 16 bits. A
// field that begins beyond the end of the line is empty and reads as 0.
int16_t ReadNumber(std::string_view line, std::size_t& column);

// Reads `count` fields (at most kMaxNumbers) from `start_column` on into
// the first entries of the result; the others are 0.
Numbers ReadNumbers(std::string_view line, std::size_t start_column, int count);

}  // namespace folio
