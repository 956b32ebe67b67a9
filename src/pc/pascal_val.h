#pragma once

#include <cstdint>
#include <string_view>

namespace folio {

// A whole number written the way the DOS run-time library's Val reads it:
// blanks (byte 32) before it, an optional "+" or "-", then decimal digits or
// "$" and hexadecimal digits in either case, reaching the end of the text.
// Worked out in 32 bits. Anything else, and a decimal magnitude above
// 2147483647 or a hexadecimal value wider than 32 bits, reads as 0.
int32_t PascalVal(std::string_view text);

// A 32-bit value stored into a 16-bit variable: its low 16 bits, signed.
constexpr int16_t LowWord(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
}

}  // namespace folio
