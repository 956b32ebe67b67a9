#pragma once

#include <cstdint>
#include <optional>

namespace folio {

// Code page 437, the PC's character set: the Unicode code point each byte
// shows as. The control bytes 1..31 and 127 show as the PC's graphic
// symbols; byte 0 is U+0000, which the PC draws as nothing. No two bytes
// share a code point.
char16_t Cp437ToUnicode(uint8_t byte);

// The byte that shows as `code_point`, if the code page has one.
std::optional<uint8_t> UnicodeToCp437(char32_t code_point);

}  // namespace folio
