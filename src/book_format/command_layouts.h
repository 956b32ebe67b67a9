#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace folio {

// The commands of a page script, by what they do. The viewer carries each
// out and the checker looks at each by this name, never by its code, so
// that the two cannot read a line differently.
enum class PageCommand {
  kThinLines,
  kThickLines,
  kSoundBlock,
  kPixelBlock,
  kPolylineBlock,
  kLineBlock,
  kClearBox,
  kCopyArea,
  kMoveArea,
  kRememberBox,
  kRectangle,
  kCircle,
  kEllipse,
  kFloodFill,
  kTextBlock,
  kFillPattern,
  kPause,
  kBigText,
};

// Where a page script's command reads what it needs: the code that selects
// it (the first two characters of a line, or the whole line), the column
// its first number field begins at and how many fields it reads, and, for
// the block commands, how many fields each data line holds (read from
// column 1).
struct CommandLayout {
  PageCommand command;
  std::string_view code;
  bool whole_line;
  std::size_t number_column;
  int number_count;
  int block_numbers;  // 0 for a command that takes no block of numbers
};

// In the order the interpreter tries them.
inline constexpr std::array<CommandLayout, 18> kCommandLayouts{{
    {PageCommand::kThinLines, "style1", true, 0, 0, 0},
    {PageCommand::kThickLines, "style3", true, 0, 0, 0},
    {PageCommand::kSoundBlock, "so", false, 0, 0, 2},
    {PageCommand::kPixelBlock, "fa", false, 0, 0, 3},
    {PageCommand::kPolylineBlock, "dr", false, 0, 0, 2},
    {PageCommand::kLineBlock, "li", false, 0, 0, 4},
    {PageCommand::kClearBox, "KY", false, 0, 0, 0},
    {PageCommand::kCopyArea, "KC", false, 4, 6, 0},
    {PageCommand::kMoveArea, "KV", false, 4, 6, 0},
    {PageCommand::kRememberBox, "KB", false, 4, 4, 0},
    {PageCommand::kRectangle, "re", false, 11, 4, 0},
    {PageCommand::kCircle, "ci", false, 8, 3, 0},
    {PageCommand::kEllipse, "el", false, 9, 6, 0},
    {PageCommand::kFloodFill, "fl", false, 7, 2, 0},
    {PageCommand::kTextBlock, "te", false, 6, 2, 0},
    {PageCommand::kFillPattern, "ch", false, 14, 1, 0},
    {PageCommand::kPause, "de", false, 7, 1, 0},
    {PageCommand::kBigText, "bi", false, 7, 2, 0},
}};

// The layout of `command`.
constexpr const CommandLayout& LayoutOf(PageCommand command) {
  for (const CommandLayout& layout : kCommandLayouts) {
    if (layout.command == command) return layout;
  }
  return kCommandLayouts[0];  // every command has a layout above
}

// The code that selects `command`, for messages.
constexpr std::string_view CodeOf(PageCommand command) { return LayoutOf(command).code; }

// The layout of the command `line` selects, or null for a line that selects
// none.
inline const CommandLayout* SelectedCommand(std::string_view line) {
  for (const CommandLayout& layout : kCommandLayouts) {
    if (layout.whole_line ? line == layout.code : line.substr(0, 2) == layout.code) return &layout;
  }
  return nullptr;
}

}  // namespace folio
