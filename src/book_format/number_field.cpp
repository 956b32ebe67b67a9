#include "book_format/number_field.h"

#include <algorithm>

#include "pc/pascal_val.h"

namespace folio {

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
  return LowWord(PascalVal(line.substr(start, length)));
}

Numbers ReadNumbers(std::string_view line, std::size_t start_column, int count) {
  Numbers numbers{};
  std::size_t column = start_column;
  const int fields = std::clamp(count, 0, kMaxNumbers);
  for (int n = 0; n < fields; ++n) numbers[n] = ReadNumber(line, column);
  return numbers;
}

}  // namespace folio
