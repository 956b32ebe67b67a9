/*
 * Finds files under tests/data in the source tree and splits them into lines.
 */
#include "support/test_data.h"

#include "support/folio_test_support.h"

namespace folio::testing {

std::filesystem::path TestDataPath(std::string_view name) {
  return std::filesystem::path(FOLIO_SOURCE_DIR) / "tests" / "data" / name;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  const std::string bytes = ReadFileBytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // For example, "a\n\nb\n" gives "a", "" and "b". The final LF adds no empty line, and an empty
  // file gives no lines.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace folio::testing
