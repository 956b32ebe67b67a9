#include "pc/screen_words.h"

namespace folio {

namespace {

void KeepUpTo(std::vector<std::string>& drawn, std::size_t most, std::string_view line) {
  if (drawn.size() >= most) return;
  const auto last = line.find_last_not_of(' ');
  if (last == std::string_view::npos) return;
  drawn.emplace_back(line.substr(0, last + 1));
}

}  // namespace

void ScreenWords::AddDrawn(std::string_view line) { KeepUpTo(drawn, kMostLines, line); }

void ScreenWords::AddPageLine(std::string_view line) { KeepUpTo(drawn, kMostPageLines, line); }

}  // namespace folio
