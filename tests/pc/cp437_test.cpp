#include "pc/cp437.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace folio {
namespace {

// The table is read both ways (shots, typed text, font order), so every byte
// whose code point no other byte shares must come back from its code point.
TEST(Cp437Test, EveryByteComesBackFromItsCodePoint) {
  for (int byte = 1; byte <= 255; ++byte) {
    const char16_t code_point = Cp437ToUnicode(static_cast<uint8_t>(byte));
    EXPECT_EQ(UnicodeToCp437(code_point), std::optional<uint8_t>(byte))
        << "byte " << byte << " shows as U+" << std::hex << static_cast<int>(code_point);
  }
  EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(0)), std::optional<uint8_t>(0));
}

TEST(Cp437Test, PrintableAsciiIsItself) {
  for (int byte = 0x20; byte < 0x7F; ++byte) {
    EXPECT_EQ(static_cast<int>(Cp437ToUnicode(static_cast<uint8_t>(byte))), byte);
  }
}

// A row slipped by one place still round-trips; these pin where each range
// of the code page starts and ends.
TEST(Cp437Test, LandmarksOfEachRange) {
  struct Case {
    uint8_t byte;
    char16_t code_point;
  };
  constexpr Case kCases[] = {
      {0x00, 0x0000},  // nothing drawn
      {0x01, 0x263A},  // white smiling face
      {0x1F, 0x25BC},  // black down-pointing triangle
      {0x7F, 0x2302},  // house
      {0x80, 0x00C7},  // C cedilla
      {0x9F, 0x0192},  // f with hook
      {0xB0, 0x2591},  // light shade
      {0xDF, 0x2580},  // upper half block
      {0xE1, 0x00DF},  // sharp s
      {0xF9, 0x2219},  // bullet operator
      {0xFA, 0x00B7},  // middle dot
      {0xFF, 0x00A0},  // no-break space
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(static_cast<int>(Cp437ToUnicode(c.byte)), static_cast<int>(c.code_point))
        << "byte " << static_cast<int>(c.byte);
  }
}

TEST(Cp437Test, CodePointsOutsideTheCodePageHaveNoByte) {
  for (char32_t code_point : {U'\u20AC', U'\u00C0', U'\u0100', U'\uFFFD', U'\U0001F600'}) {
    EXPECT_EQ(UnicodeToCp437(code_point), std::nullopt)
        << std::hex << static_cast<uint32_t>(code_point);
  }
}

}  // namespace
}  // namespace folio
