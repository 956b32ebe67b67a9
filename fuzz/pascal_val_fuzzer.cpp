// Reads the fuzz input as the resume file's number and as a page script
// line of "/"-separated number fields, and checks both against a model of
// the rule written with std::from_chars: blanks, an optional sign, then
// decimal digits up to 2147483647 or "$" and up to 32 bits of hex digits,
// reaching the end of the text; anything else is 0. A number field counts
// its first five characters and keeps the low 16 bits.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "book_format/number_field.h"
#include "pc/pascal_val.h"

namespace folio {
namespace {

int32_t ModelValue(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  uint64_t limit = 2147483647;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    limit = 0xFFFFFFFF;
    text.remove_prefix(1);
  }
  // from_chars would take a sign of its own here: only digits may follow.
  if (text.empty() || text.front() == '-' || text.front() == '+') return 0;
  uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size() || magnitude > limit) return 0;
  const uint32_t low = static_cast<uint32_t>(magnitude);
  return static_cast<int32_t>(negative ? 0u - low : low);
}

// The six fields of `line` from column 1, the way the model reads them.
Numbers ModelFields(std::string_view line) {
  Numbers numbers{};
  for (int16_t& number : numbers) {
    if (line.empty()) break;
    const std::size_t slash = line.find('/');
    number = LowWord(ModelValue(line.substr(0, std::min(slash, kNumberFieldWidth))));
    line.remove_prefix(slash == std::string_view::npos ? line.size() : slash + 1);
  }
  return numbers;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "pascal_val_fuzzer: %s\n", what);
  std::abort();
}

void CheckNumbers(std::string_view text) {
  if (PascalVal(text) != ModelValue(text)) Fail("PascalVal differs from the model");
  if (ReadNumbers(text, 1, kMaxNumbers) != ModelFields(text)) {
    Fail("the number fields differ from the model");
  }
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  folio::CheckNumbers(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
