#include "pc/screen_words.h"

namespace folio {

void ScreenWords::AddDrawn(std::string_view line) {
  const auto last = line.find_last_not_of(' ');
  if (last == std::string_view::npos) return;
  drawn.emplace_back(line.substr(0, last + 1));
}

}  // namespace folio
