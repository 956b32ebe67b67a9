#include "author/index_lines.h"

#include <algorithm>

namespace folio {

namespace {

constexpr std::string_view kBlanks = " ";
constexpr std::string_view kLeader = " .";

std::string_view TrimRight(std::string_view text, std::string_view chars) {
  const std::size_t last = text.find_last_not_of(chars);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view TrimLeft(std::string_view text, std::string_view chars) {
  const std::size_t first = text.find_first_not_of(chars);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

std::string EntryTitle(std::string_view after_number, std::optional<int> page) {
  std::string_view title = TrimRight(TrimLeft(after_number, kBlanks), kBlanks);
  if (page) {
    const std::string number = std::to_string(*page);
    const std::size_t before = title.size() - std::min(title.size(), number.size());
    // The page number is a word of its own at the end, after a leader.
    if (title.ends_with(number) && before > 0 && kLeader.find(title[before - 1]) != kLeader.npos)
      title = TrimRight(title.substr(0, before), kLeader);
  }
  return std::string(title);
}

std::optional<IndexLine> FindIndexLine(const std::vector<std::string>& words,
                                       const GotoEntry& entry) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view line = TrimLeft(words[i], kBlanks);
    if (!line.starts_with(entry.typed)) continue;
    const std::string_view rest = line.substr(entry.typed.size());
    if (!rest.empty() && rest.front() != ' ') continue;
    std::optional<int> page;
    if (entry.chart.empty()) page = entry.page;
    return IndexLine{i, EntryTitle(rest, page)};
  }
  return std::nullopt;
}

}  // namespace folio
