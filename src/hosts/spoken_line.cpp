#include "hosts/spoken_line.h"

#include <cctype>

#include "pc/cp437_text.h"

namespace folio {

namespace {

constexpr std::size_t kShortestRun = 3;         // "..." reads as a pause, "." as a full stop
constexpr std::size_t kShortestSpacedWord = 3;  // "A B" may well be two words
// Bytes that show as a blank (0 shows nothing at all).
constexpr unsigned char kNothingShown = 0;
constexpr unsigned char kNoBreakBlank = 255;
constexpr unsigned char kFirstBoxPiece = 176;
constexpr unsigned char kLastBoxPiece = 223;

bool IsPunctuation(char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool HasLetterOrDigit(std::string_view line) {
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // Above 127 the code page has accented and Greek letters, and between
    // them the pieces of boxes and shades, which are decoration.
    const bool box_piece = byte >= kFirstBoxPiece && byte <= kLastBoxPiece;
    if (std::isalnum(byte) != 0 || (byte > 127 && !box_piece)) return true;
  }
  return false;
}

std::string WithoutPunctuationRuns(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t run = 1;
    while (i + run < line.size() && line[i + run] == line[i]) ++run;
    if (IsPunctuation(line[i]) && run >= kShortestRun) {
      out += ' ';
    } else {
      out.append(line.substr(i, run));
    }
    i += run;
  }
  return out;
}

// The letters of "X Y Z" from `start`: single letters each followed by one
// blank and another single letter.
std::size_t SpacedWordEnd(std::string_view line, std::size_t start) {
  std::size_t end = start + 1;
  while (end + 1 < line.size() && line[end] == ' ' && IsLetter(line[end + 1]) &&
         (end + 2 == line.size() || !IsLetter(line[end + 2]))) {
    end += 2;
  }
  return end;
}

std::string WithSpacedWordsJoined(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    const bool starts_word = IsLetter(line[i]) && (i == 0 || !IsLetter(line[i - 1])) &&
                             (i + 1 == line.size() || !IsLetter(line[i + 1]));
    if (starts_word) {
      const std::size_t end = SpacedWordEnd(line, i);
      if ((end - i + 1) / 2 >= kShortestSpacedWord) {
        for (std::size_t j = i; j < end; j += 2) out += line[j];
        i = end;
        continue;
      }
    }
    out += line[i];
    ++i;
  }
  return out;
}

}  // namespace

std::string WithBlanksAsBlanks(std::string_view line) {
  std::string out(line);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == kNothingShown || byte == kNoBreakBlank) c = ' ';
  }
  return out;
}

std::string SpokenLine(std::string_view line) {
  const std::string blanks = WithBlanksAsBlanks(line);
  if (!HasLetterOrDigit(blanks)) return {};
  const std::string spoken = WithSpacedWordsJoined(WithoutPunctuationRuns(blanks));
  const auto first = spoken.find_first_not_of(' ');
  const auto last = spoken.find_last_not_of(' ');
  return Cp437ToUtf8(std::string_view(spoken).substr(first, last - first + 1));
}

}  // namespace folio
