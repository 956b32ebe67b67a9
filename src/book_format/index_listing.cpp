/*
 * Parses one index-page line into its entry number, title and trailing page number, with columns
 * counted from 1, and finds the program's entry for typed text; a listing's views point into the
 * line and last only as long as its bytes do.
 */
#include "book_format/index_listing.h"

#include <algorithm>

namespace folio {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimRight(std::string_view text, std::string_view chars) {
  const std::size_t last = text.find_last_not_of(chars);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The most digits a listed number is read with: more is no page of a book.
constexpr std::size_t kMostDigits = 4;

bool EndsWithWord(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  const std::string_view end = text.substr(text.size() - word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Only `text` is lowered, and the word must stand alone, at the start or after a blank or dot:
    // "Page" matches "page", and "p" matches "Sound p" but not "Step".
    const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
    if (c != word[i]) return false;
  }
  return text.size() == word.size() || text[text.size() - word.size() - 1] == ' ' ||
         text[text.size() - word.size() - 1] == '.';
}

}  // namespace

std::optional<IndexListing> ReadIndexListing(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos || !IsDigit(line[start])) return std::nullopt;
  std::size_t after = start;
  while (after < line.size() && IsDigit(line[after])) ++after;
  // "2 Sound", "2. Sound", "2) Sound": a mark after the number is followed by a blank.
  const bool marked = after < line.size() && (line[after] == '.' || line[after] == ')');
  // A mark at the line's end is allowed: "2." lists entry 2 with an empty title.
  if (marked && after + 1 < line.size() && line[after + 1] != ' ') return std::nullopt;
  // Without a mark the digits must end the line or meet a blank, so "2a Sound" is no listing.
  if (!marked && after < line.size() && line[after] != ' ') return std::nullopt;
  IndexListing listing;
  listing.typed = line.substr(start, after - start);
  listing.typed_column = start + 1;
  const std::size_t title_from = marked ? after + 1 : after;
  std::string_view rest = TrimRight(line.substr(std::min(title_from, line.size())), " ");
  const std::size_t rest_at = std::min(title_from, line.size());

  // A page number: the last word, in digits, after a leader or two blanks.
  std::size_t digits = rest.size();
  while (digits > 0 && IsDigit(rest[digits - 1])) --digits;
  const std::size_t count = rest.size() - digits;
  // In "2 Sound    31", `rest` is " Sound    31": digits stops at 10 with blanks at 9 and 8, so
  // page 31 lies at column 1 + 10 + 1 = 12; in "2 Sound 31" only one blank precedes "31", which
  // stays in the title.
  if (count > 0 && count <= kMostDigits && digits >= 2 &&
      (rest[digits - 1] == '.' ||
       (rest[digits - 1] == ' ' && (rest[digits - 2] == ' ' || rest[digits - 2] == '.')))) {
    int page = 0;
    for (const char c : rest.substr(digits)) page = page * 10 + (c - '0');
    listing.page = page;
    listing.page_column = rest_at + digits + 1;
    rest = TrimRight(rest.substr(0, digits), " .");
    // "Sound .... page 31": the word belongs to the leader.
    for (const std::string_view word : {"page", "p"}) {
      if (EndsWithWord(rest, word))
        rest = TrimRight(rest.substr(0, rest.size() - word.size()), " .");
    }
  }
  // Blanks after the number or its mark are dropped from the title.
  const std::size_t title_start = rest.find_first_not_of(' ');
  listing.title =
      title_start == std::string_view::npos ? std::string_view() : rest.substr(title_start);
  return listing;
}

const GotoEntry* EntryTyped(std::string_view typed) {
  // Typed text must equal an entry's `typed` exactly, so "01" or " 1" opens nothing.
  for (const GotoEntry& entry : kGotoEntries) {
    if (entry.typed == typed) return &entry;
  }
  return nullptr;
}

}  // namespace folio
