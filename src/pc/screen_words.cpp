/*
 * Keeps drawn lines with their trailing blanks trimmed, dropping all-blank lines and any line past
 * a cap; the viewer's lines use the larger kMostLines cap, page and grid lines use kMostPageLines,
 * and grid lines also record where they stand.
 */
#include "pc/screen_words.h"

namespace folio {

namespace {

// Whether the line was kept.
bool KeepUpTo(std::vector<std::string>& drawn, std::size_t most, std::string_view line) {
  if (drawn.size() >= most) return false;
  const auto last = line.find_last_not_of(' ');
  if (last == std::string_view::npos) return false;
  drawn.emplace_back(line.substr(0, last + 1));
  return true;
}

}  // namespace

void ScreenWords::AddDrawn(std::string_view line) { KeepUpTo(drawn, kMostLines, line); }

std::optional<std::size_t> ScreenWords::AddPageLine(std::string_view line) {
  if (!KeepUpTo(drawn, kMostPageLines, line)) return std::nullopt;
  // drawn.size() - 1 is the index of the line just appended, for example 0 for the first kept
  // line.
  return drawn.size() - 1;
}

std::optional<std::size_t> ScreenWords::AddGridLine(std::string_view line, int16_t x, int16_t y,
                                                    int16_t pitch) {
  if (!KeepUpTo(drawn, kMostPageLines, line)) return std::nullopt;
  grid_lines.push_back({drawn.size() - 1, x, y, pitch});
  return drawn.size() - 1;
}

}  // namespace folio
