#pragma once

#include <cstddef>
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

// Appends the UTF-8 bytes of a code point of the Basic Multilingual Plane.
void AppendUtf8(std::string& out, char16_t code);

// Code page 437 bytes as the characters they show, in UTF-8; byte 0 shows as
// nothing and is left out.
std::string Cp437ToUtf8(std::string_view bytes);

// The code point of the well-formed UTF-8 sequence of two or more bytes that
// begins at `pos` of `bytes` and its length in bytes; length 0 when none
// begins there.
struct Utf8Sequence {
  char32_t code_point = 0;
  std::size_t length = 0;
};
Utf8Sequence MultiByteUtf8At(std::string_view bytes, std::size_t pos);

}  // namespace folio
