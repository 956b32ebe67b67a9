/*
 * Reads a Val-style integer in one pass: leading blanks, one sign, an optional "$" that switches
 * to base 16, then digits folded into a 64-bit magnitude; any stray character, or a magnitude past
 * the base's limit, gives 0.
 */
#include "pc/pascal_val.h"

namespace folio {
namespace {

constexpr uint64_t kDecimalLimit = 2147483647;
constexpr uint64_t kHexLimit = 0xFFFFFFFF;

int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

int32_t PascalVal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  uint64_t limit = kDecimalLimit;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    limit = kHexLimit;
    ++i;
  }
  if (i == text.size()) return 0;  // no digit after the sign or "$"
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return 0;
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (magnitude > limit) return 0;  // checked per digit, so it never wraps
  }
  uint32_t value = static_cast<uint32_t>(magnitude);
  // Negation wraps modulo 2^32, so "-$1" becomes 0xFFFFFFFF and reads as -1; "-2147483648" never
  // gets here, because its magnitude is above the decimal limit.
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

}  // namespace folio
