#pragma once

#include <cstdint>
#include <string_view>

namespace folio {

// A whole number written the way the DOS runtime's Val reads it: blanks
// (byte 32) before it, an optional "+" or "-", then decimal digits or "$"
// and hexadecimal digits in either case, reaching the end of the text.
// Worked out in 32 bits. Anything else, and a decimal magnitude above
// 2147483647 or a hexadecimal value wider than 32 bits, reads as 0.
int32_t IntegerFromText(std::string_view text);

}  // namespace folio
