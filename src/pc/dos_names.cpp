#include "pc/dos_names.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace folio {

namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameDosName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldAscii(x) == FoldAscii(y);
         });
}

std::optional<std::string> FindDosName(std::string_view wanted,
                                       std::span<const std::string> present) {
  if (std::find(present.begin(), present.end(), wanted) != present.end()) {
    return std::string(wanted);
  }
  std::optional<std::string> found;
  for (const std::string& name : present) {
    if (!SameDosName(name, wanted)) continue;
    if (found) return std::nullopt;
    found = name;
  }
  return found;
}

bool HasCaseTwins(std::span<const std::string> present) {
  // Two names that fold alike differ where one has a letter in upper case
  // and the other the same letter in lower case: a folder whose names are
  // all in one case (nearly every book) has no twins.
  bool upper = false;
  bool lower = false;
  for (const std::string& name : present) {
    for (const char c : name) {
      upper = upper || (c >= 'A' && c <= 'Z');
      lower = lower || (c >= 'a' && c <= 'z');
    }
  }
  if (!upper || !lower) return false;
  std::vector<std::string> folded;
  folded.reserve(present.size());
  for (const std::string& name : present) {
    std::string fold = name;
    std::transform(fold.begin(), fold.end(), fold.begin(), FoldAscii);
    folded.push_back(std::move(fold));
  }
  std::sort(folded.begin(), folded.end());
  return std::adjacent_find(folded.begin(), folded.end()) != folded.end();
}

std::optional<std::pair<std::string, std::string>> FindCaseClash(
    std::span<const std::string> wanted, std::span<const std::string> present) {
  // Twins are rare: looking for them first answers for every wanted name at
  // once instead of comparing each of a thousand with each name present.
  if (!HasCaseTwins(present)) return std::nullopt;
  for (const std::string& name : wanted) {
    const std::string* first = nullptr;
    for (const std::string& candidate : present) {
      if (!SameDosName(candidate, name)) continue;
      if (first != nullptr) return std::make_pair(*first, candidate);
      first = &candidate;
    }
  }
  return std::nullopt;
}

}  // namespace folio
