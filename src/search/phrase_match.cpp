/*
 * Finds a phrase in a line by upper-casing each line byte and comparing it with the phrase byte as
 * given.
 */
#include "search/phrase_match.h"

#include "pc/keyboard.h"

namespace folio {

namespace {

uint8_t FoldedAt(std::string_view text, std::size_t index) {
  return UpCase(static_cast<uint8_t>(text[index]));
}

}  // namespace

bool MatchRestOfPhrase(std::string_view line, std::size_t start, std::string_view phrase) {
  if (start + phrase.size() > line.size()) return false;
  // The byte at start is skipped because the caller has already compared it.
  for (std::size_t k = 1; k < phrase.size(); ++k) {
    if (FoldedAt(line, start + k) != static_cast<uint8_t>(phrase[k])) return false;
  }
  return true;
}

bool LineHoldsPhrase(std::string_view line, std::string_view phrase) {
  if (phrase.empty() || phrase.size() > line.size()) return false;
  const uint8_t first = static_cast<uint8_t>(phrase.front());
  // A start closer to the end than the phrase is long cannot complete.
  const std::size_t last_start = line.size() - phrase.size();
  // For example, with "AB" in "xab", last_start is 1, and at start 1 'a' folds to 'A' and 'b' to
  // 'B'.
  for (std::size_t start = 0; start <= last_start; ++start) {
    if (FoldedAt(line, start) == first && MatchRestOfPhrase(line, start, phrase)) return true;
  }
  return false;
}

}  // namespace folio
