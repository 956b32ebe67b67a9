#include "pc/cp437_text.h"

#include "pc/cp437.h"

namespace folio {

namespace {

constexpr uint8_t kNotTypable = 0;

// The next code point of `utf8` from `pos` on, moving `pos` past it; U+FFFD
// (not in the code page) for a malformed sequence, of which one byte is
// passed.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<uint8_t>(utf8[pos++]);
  constexpr char32_t kInvalid = 0xFFFD;
  int continuation = 0;
  char32_t code = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    continuation = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    continuation = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    continuation = 3;
    code = lead & 0x07;
  } else {
    return kInvalid;
  }
  const std::size_t start = pos;
  for (int i = 0; i < continuation; ++i) {
    if (pos >= utf8.size() || (static_cast<uint8_t>(utf8[pos]) & 0xC0) != 0x80) {
      pos = start;
      return kInvalid;
    }
    code = (code << 6) | (static_cast<uint8_t>(utf8[pos++]) & 0x3F);
  }
  return code;
}

}  // namespace

uint8_t Cp437ForCodePoint(char32_t code_point) {
  const std::optional<uint8_t> byte = UnicodeToCp437(code_point);
  // The symbols that control bytes show as are not on the keyboard.
  if (!byte || *byte < 0x20 || *byte == 0x7F) return kNotTypable;
  return *byte;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string bytes;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const uint8_t byte = Cp437ForCodePoint(NextCodePoint(utf8, pos));
    if (byte != kNotTypable) bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

void AppendUtf8(std::string& out, char16_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    if (c != 0) AppendUtf8(text, Cp437ToUnicode(static_cast<uint8_t>(c)));
  }
  return text;
}

Utf8Sequence MultiByteUtf8At(std::string_view bytes, std::size_t pos) {
  if (pos >= bytes.size() || static_cast<uint8_t>(bytes[pos]) < 0x80) return {};
  std::size_t next = pos;
  const char32_t code = NextCodePoint(bytes, next);
  // Overlong forms and surrogates are not text an editor writes.
  const std::size_t length = next - pos;
  const bool shortest = (length == 2 && code >= 0x80) || (length == 3 && code >= 0x800) ||
                        (length == 4 && code >= 0x10000 && code <= 0x10FFFF);
  if (length < 2 || !shortest || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

}  // namespace folio
