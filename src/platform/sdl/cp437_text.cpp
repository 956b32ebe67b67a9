/*
 * Turns typed UTF-8 into code page 437 bytes: NextCodePoint decodes one code point at a time and
 * Cp437ForCodePoint looks each one up, printable ASCII directly and the rest in the table of the
 * code page's upper half. Anything with no byte, malformed input included, is dropped.
 */
#include "platform/sdl/cp437_text.h"

#include <array>

namespace folio {

namespace {

// Code page 437 bytes 128..255 as Unicode code points.
constexpr std::array<char16_t, 128> kCp437High{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Zero, never a typed byte, so it can mark a miss.
constexpr uint8_t kNotTypable = 0;

// The next code point of `utf8` from `pos` on, moving `pos` past it; U+FFFD
// (not in the code page) for a malformed sequence, of which one byte is
// passed.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
  // Needs pos before the end; the loop in Utf8ToCp437 ensures it.
  const auto lead = static_cast<uint8_t>(utf8[pos++]);
  constexpr char32_t kInvalid = 0xFFFD;
  int continuation = 0;
  char32_t code = 0;
  if (lead < 0x80) return lead;
  // The lead byte's top bits give the sequence length and its low bits the first part of the code:
  // for 0xC3 0xA9, 0xC3 gives one continuation and 0x03, then (0x03 << 6) | 0x29 = 0xE9.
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
    // A stray continuation byte, or a lead of 0xF8 or more.
    return kInvalid;
  }
  const std::size_t start = pos;
  for (int i = 0; i < continuation; ++i) {
    if (pos >= utf8.size() || (static_cast<uint8_t>(utf8[pos]) & 0xC0) != 0x80) {
      // Back to just past the lead, so the byte that broke the sequence is decoded afresh as a
      // lead.
      pos = start;
      return kInvalid;
    }
    code = (code << 6) | (static_cast<uint8_t>(utf8[pos++]) & 0x3F);
  }
  return code;
}

}  // namespace

uint8_t Cp437ForCodePoint(char32_t code_point) {
  // Printable ASCII keeps its byte; controls and DEL fall through to the table search.
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<uint8_t>(code_point);
  for (std::size_t i = 0; i < kCp437High.size(); ++i) {
    if (kCp437High[i] == code_point) return static_cast<uint8_t>(128 + i);
  }
  return kNotTypable;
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

}  // namespace folio
