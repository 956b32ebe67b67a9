/*
 * Turns a script line's slash-separated fields into 16-bit numbers: ReadNumbers walks the fields
 * in order, ReadNumber cuts out each one and moves a 1-based column past its slash, and
 * NumberFieldValue parses the field as optional spaces, a sign, "$" for hex and then digits,
 * giving 0 for an empty or bad field.
 */
#include "page/number_field.h"

#include <algorithm>

namespace folio {
namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  }
  // A digit too big for the base is refused, so "A" in a decimal field gives -1.
  return value < base ? value : -1;
}

}  // namespace

int16_t NumberFieldValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return 0;  // no digits at all
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return 0;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
  }
  if (negative) value = 0u - value;
  // Keeps the low 16 bits, which survive any wrap above: "-$10" is 16 negated, 0xFFF0, read as
  // -16; "70000" gives 4464.
  return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFFu));
}

int16_t ReadNumber(std::string_view line, std::size_t& column) {
  const std::size_t start = column - 1;  // columns count from 1
  if (start >= line.size()) {
    column = line.size() + 2;  // stays beyond the end
    return 0;
  }
  std::size_t end = line.find('/', start);
  if (end == std::string_view::npos) end = line.size();
  column = end + 2;  // just past the "/", or past the end of the line
  const std::size_t length = std::min(end - start, kNumberFieldWidth);
  return NumberFieldValue(line.substr(start, length));
}

Numbers ReadNumbers(std::string_view line, std::size_t start_column, int count) {
  Numbers numbers{};
  std::size_t column = start_column;
  const int fields = std::clamp(count, 0, kMaxNumbers);
  for (int n = 0; n < fields; ++n) numbers[n] = ReadNumber(line, column);
  return numbers;
}

}  // namespace folio
