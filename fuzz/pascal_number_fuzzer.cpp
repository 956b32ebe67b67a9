// Converts the fuzz input as the resume file's number and checks it twice:
// against a model of the rule written with std::from_chars, and, for texts
// of up to five characters, against the page script's number fields, which
// read numbers by the same rule and keep the low 16 bits.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "page/number_field.h"
#include "shell/pascal_number.h"

namespace folio {
namespace {

// Blanks, an optional sign, then decimal digits up to 2147483647 or "$" and
// up to eight hex digits' worth of value, reaching the end; anything else 0.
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
  const uint32_t value =
      negative ? 0u - static_cast<uint32_t>(magnitude) : static_cast<uint32_t>(magnitude);
  return static_cast<int32_t>(value);
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "pascal_number_fuzzer: %s\n", what);
  std::abort();
}

void CheckNumber(std::string_view text) {
  const int32_t value = IntegerFromText(text);
  if (value != ModelValue(text)) Fail("the value differs from the model");
  if (text.size() <= kNumberFieldWidth &&
      static_cast<int16_t>(static_cast<uint16_t>(value)) != NumberFieldValue(text)) {
    Fail("the value differs from the page script's number field");
  }
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  folio::CheckNumber(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
