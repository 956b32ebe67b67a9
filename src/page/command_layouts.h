#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace folio {

// Where a page script's command reads what it needs: the code that selects
// it (the first two characters of a line, or the whole line), the column
// its first number field begins at and how many fields it reads, and, for
// the block commands, how many fields each data line holds (read from
// column 1).
struct CommandLayout {
  std::string_view code;
  bool whole_line;
  std::size_t number_column;
  int number_count;
  int block_numbers;  // 0 for a command that takes no block of numbers
};

// In the order the interpreter tries them.
inline constexpr std::array<CommandLayout, 18> kCommandLayouts{{
    {"style1", true, 0, 0, 0},
    {"style3", true, 0, 0, 0},
    {"so", false, 0, 0, 2},
    {"fa", false, 0, 0, 3},
    {"dr", false, 0, 0, 2},
    {"li", false, 0, 0, 4},
    {"KY", false, 0, 0, 0},
    {"KC", false, 4, 6, 0},
    {"KV", false, 4, 6, 0},
    {"KB", false, 4, 4, 0},
    {"re", false, 11, 4, 0},
    {"ci", false, 8, 3, 0},
    {"el", false, 9, 6, 0},
    {"fl", false, 7, 2, 0},
    {"te", false, 6, 2, 0},
    {"ch", false, 14, 1, 0},
    {"de", false, 7, 1, 0},
    {"bi", false, 7, 2, 0},
}};

// The layout of the command `line` selects, or null for a line that selects
// none.
inline const CommandLayout* SelectedCommand(std::string_view line) {
  for (const CommandLayout& layout : kCommandLayouts) {
    if (layout.whole_line ? line == layout.code : line.substr(0, 2) == layout.code) return &layout;
  }
  return nullptr;
}

}  // namespace folio
