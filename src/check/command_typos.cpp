#include "check/command_typos.h"

#include "book_format/command_layouts.h"
#include "check/text_pieces.h"
#include "pc/cp437_text.h"

namespace folio {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Numbers written the way commands take them: digits, a "/", digits.
bool HasNumberList(std::string_view line) {
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    if (line[i] != '/') continue;
    std::size_t after = i + 1;
    while (after < line.size() && line[after] == ' ') ++after;
    if (IsDigit(line[i - 1]) && after < line.size() && IsDigit(line[after])) return true;
  }
  return false;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// A code one keystroke away from `typed`: one letter changed, or the two
// swapped.
bool NearCode(std::string_view typed, std::string_view code) {
  const bool swapped = typed[0] == code[1] && typed[1] == code[0];
  const int same = (typed[0] == code[0]) + (typed[1] == code[1]);
  return swapped || same == 1;
}

// How many numbers the line gives: "/"-separated fields after its word.
int CountNumbers(std::string_view line) {
  const std::size_t first = line.find_first_of("0123456789$+-");
  if (first == std::string_view::npos) return 0;
  int count = 1;
  for (std::size_t i = first; i < line.size(); ++i) count += line[i] == '/';
  return count;
}

// Where the letters of `code` appear in order in `word`: the place of the
// last of them, or npos when they do not ("fill" holds "fl" at 2).
std::size_t CodeInWord(std::string_view word, std::string_view code) {
  std::size_t at = 0;
  for (const char c : code) {
    at = word.find(c, at);
    if (at == std::string_view::npos) return at;
    ++at;
  }
  return at - 1;
}

// The command a mistyped line of numbers seems to want: one that reads as
// many numbers from its own line (a block's command reads none, so it is
// never the answer for a line of numbers), whose code is spelt out in order
// in the line's word ("fill" for "fl") or is one keystroke from its first
// two letters.
const CommandLayout* MeantCommand(std::string_view line) {
  const std::size_t word_end = line.find_first_of(" 0123456789/$+-");
  const std::string_view word = line.substr(0, word_end);
  const int numbers = CountNumbers(line);
  const CommandLayout* spelt = nullptr;
  std::size_t spelt_at = std::string_view::npos;
  const CommandLayout* near = nullptr;
  for (const CommandLayout& layout : kCommandLayouts) {
    if (layout.whole_line || layout.block_numbers > 0 || layout.number_count != numbers) continue;
    if (const std::size_t at = CodeInWord(word, layout.code); at < spelt_at) {
      spelt = &layout;
      spelt_at = at;
    }
    if (near == nullptr && NearCode(line.substr(0, 2), layout.code)) near = &layout;
  }
  return spelt != nullptr ? spelt : near;
}

}  // namespace

std::optional<std::string> MistypedCommand(std::string_view line) {
  const std::string_view thin = CodeOf(PageCommand::kThinLines);
  const std::string_view thick = CodeOf(PageCommand::kThickLines);
  // Both whole-line codes are "style" and a digit.
  const std::string_view style = thin.substr(0, thin.size() - 1);
  if (line.size() >= style.size() && SameIgnoringCase(line.substr(0, style.size()), style)) {
    return QuotedAsShown(line) + " is not a command: only a line that is exactly " +
           QuotedAsShown(thin) + " or " + QuotedAsShown(thick) + " is (no blanks, lower case)";
  }
  const std::size_t indent = line.find_first_not_of(' ');
  if (indent != 0 && indent != std::string_view::npos && SelectedCommand(line.substr(indent)) &&
      HasNumberList(line)) {
    return "a command must begin in column 1: this line is indented, so it is skipped";
  }
  if (line.size() < 2 || !IsLetter(line[0]) || !IsLetter(line[1])) return std::nullopt;
  const std::string_view typed = line.substr(0, 2);
  for (const CommandLayout& layout : kCommandLayouts) {
    if (layout.whole_line) continue;
    if (SameIgnoringCase(typed, layout.code)) {
      return QuotedAsShown(typed) +
             " is not a command (codes are case-sensitive), so the line is " +
             "skipped: did you mean " + QuotedAsShown(layout.code) + "?";
    }
  }
  if (!HasNumberList(line)) return std::nullopt;
  if (const CommandLayout* meant = MeantCommand(line)) {
    return QuotedAsShown(typed) + " is not a command, so the line is skipped: did you mean " +
           QuotedAsShown(meant->code) + "?";
  }
  return QuotedAsShown(typed) + " is not a command, so this line of numbers is skipped";
}

}  // namespace folio
