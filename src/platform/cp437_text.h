#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace folio {

// The code page 437 byte of a typed character, or 0 when the DOS keyboard
// could not type it. Control characters are not typed characters.
uint8_t Cp437ForCodePoint(char32_t code_point);

// Typed UTF-8 text as the code page 437 bytes the DOS keyboard would give,
// characters outside the code page left out. Malformed UTF-8 sequences are
// skipped.
std::string Utf8ToCp437(std::string_view utf8);

// Appends `code`, a character of the Basic Multilingual Plane, as UTF-8.
void AppendUtf8(std::string& out, char16_t code);

}  // namespace folio
