/*
 * Folds findings by grouping them under a key made from the severity and the message with each run
 * of decimal digits replaced by '#'. The first finding of each key is kept in file order, and the
 * lines of later ones are collected beside it. `folded` and `others` share indices: the map gives
 * the kept finding's index, and `others` at that index holds the lines of its repeats. Messages
 * and counts are rewritten only after every finding has been grouped.
 */
#include "check/repeated_findings.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "check/text_pieces.h"

namespace folio {

namespace {

// At most this many other lines are named in a folded finding.
constexpr std::size_t kMostLinesNamed = 12;

// SeverityName's text, a ':', then the message with each digit run shown as one '#'. For example,
// "line is 85 long" and "line is 123 long" both become "line is # long". Hex digits right after
// "U+" are copied up to the next ':' or space, along with that character, so U+2019 and U+00A0
// give different kinds.
std::string KindOf(const Finding& finding) {
  const std::string& message = finding.message;
  std::string kind(SeverityName(finding.severity));
  kind += ':';
  for (std::size_t i = 0; i < message.size(); ++i) {
    const bool code_point = i >= 2 && message[i - 2] == 'U' && message[i - 1] == '+';
    if (IsDigit(message[i]) && !code_point) {
      kind += '#';
      while (i + 1 < message.size() && IsDigit(message[i + 1])) ++i;
    } else if (code_point) {
      // The code point's hex digits, kept whole.
      while (i < message.size() && message[i] != ':' && message[i] != ' ') kind += message[i++];
      if (i < message.size()) kind += message[i];
    } else {
      kind += message[i];
    }
  }
  return kind;
}

std::string Folded(const std::string& message, const std::vector<int>& others) {
  std::string lines;
  for (std::size_t n = 0; n < others.size() && n < kMostLinesNamed; ++n)
    lines += (n == 0 ? "" : ", ") + std::to_string(others[n]);
  if (others.size() > kMostLinesNamed) lines += ", ...";
  return message + " [" + std::to_string(others.size() + 1) +
         " findings of this kind in the file; the others at line" +
         (others.size() == 1 ? " " : "s ") + lines + "]";
}

}  // namespace

Findings FoldRepeatedFindings(Findings findings) {
  Findings folded;
  std::vector<std::vector<int>> others;
  std::map<std::string, std::size_t> first_of_kind;
  for (Finding& finding : findings) {
    // try_emplace leaves an existing entry alone, so the key always points at the first finding of
    // its kind.
    const auto [at, added] = first_of_kind.try_emplace(KindOf(finding), folded.size());
    if (added) {
      folded.push_back(std::move(finding));
      others.emplace_back();
    } else {
      // Only the repeat's line is kept: its message and severity are dropped.
      others[at->second].push_back(finding.line);
    }
  }
  for (std::size_t n = 0; n < folded.size(); ++n) {
    // A finding with no repeats keeps its message and its count unchanged.
    if (others[n].empty()) continue;
    folded[n].message = Folded(folded[n].message, others[n]);
    folded[n].count = static_cast<int>(others[n].size()) + 1;
  }
  return folded;
}

}  // namespace folio
