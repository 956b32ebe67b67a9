// Reads the fuzz input as a DOS text file and compares every line with a
// plain model of the format: the file ends at its last byte or at the first
// Ctrl-Z; a line ends at CR, and a LF right after that CR belongs to the
// line end; a line keeps its first 80 characters. Past the end, lines are
// empty and the reader stays at its end.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "pc/text_file.h"

namespace folio {
namespace {

std::vector<std::string> ModelLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t cr = bytes.find('\r');
    const std::string_view line = bytes.substr(0, cr);
    lines.emplace_back(line.substr(0, kMaxStringLength));
    if (cr == std::string_view::npos) break;
    bytes.remove_prefix(cr + 1);
    if (!bytes.empty() && bytes.front() == '\n') bytes.remove_prefix(1);
  }
  return lines;
}

[[noreturn]] void Fail(const char* what, std::size_t line) {
  std::fprintf(stderr, "text_reader_fuzzer: line %zu: %s\n", line + 1, what);
  std::abort();
}

// Reads every line with the ReadLine that returns it, or, with `reused`,
// into one string whose storage goes from line to line (it starts out
// holding a longer line than any the file can give).
void CheckReader(std::string_view bytes, bool reused) {
  const std::vector<std::string> expected = ModelLines(bytes);
  TextReader reader{std::string(bytes)};
  std::string line(2 * kMaxStringLength, 'x');
  auto read_line = [&] {
    if (!reused) return reader.ReadLine();
    reader.ReadLine(line);
    return line;
  };
  for (std::size_t n = 0; n < expected.size(); ++n) {
    if (reader.Eof()) Fail("the reader ends early", n);
    if (read_line() != expected[n]) Fail("the line differs from the model", n);
  }
  if (!reader.Eof()) Fail("the reader goes on past the last line", expected.size());
  for (int extra = 0; extra < 2; ++extra) {
    if (!read_line().empty()) Fail("a line past the end is not empty", expected.size());
    if (!reader.Eof()) Fail("reading past the end leaves the end", expected.size());
  }
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  folio::CheckReader(bytes, false);
  folio::CheckReader(bytes, true);
  return 0;
}
