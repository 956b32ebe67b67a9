/*
 * Checks the number fields of one line the way the viewer reads them, and reports each place where
 * what is written differs from what is read. CheckNumberFields reads the numbers first with
 * ReadNumbers. It then either stops at numbers that begin too early, or walks the fields one at a
 * time: each field ends at a '/' or at the line's end, and ReadNumber moves on to the next. The
 * helpers explain a faulty field, list the numbers read and check screen ranges. The numbers
 * returned are always the ones read, faults included.
 */
#include "check/number_fields_check.h"

#include <algorithm>
#include <string>

#include "check/text_pieces.h"
#include "pc/cp437_text.h"
#include "pc/surface.h"

namespace folio {

namespace {

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Where the counted characters of a field stop being a number, and why; no
// reason when they are one.
struct Malformed {
  // `at` is an offset into the counted characters; it is added to the field's column to place the
  // finding.
  std::size_t at = 0;
  std::string reason;
};

// Skips leading blanks, then takes an optional sign, an optional "$" for hex and a run of digits.
// The field is a number only if that run reaches the end of the counted characters. For example,
// "12x" stops at offset 2, " 12 " stops on the blank at offset 3, and a lone "-" points back at
// offset 0.
Malformed WhyNotANumber(std::string_view counted) {
  std::size_t i = counted.find_first_not_of(' ');
  if (i == std::string_view::npos) return {0, "a field of blanks reads as 0"};
  if (counted[i] == '+' || counted[i] == '-') ++i;
  const bool hex = i < counted.size() && counted[i] == '$';
  if (hex) ++i;
  const std::size_t digits_from = i;
  while (i < counted.size() && (hex ? IsHexDigit(counted[i]) : IsDigit(counted[i]))) ++i;
  if (i == counted.size() && i > digits_from) return {};
  if (i == counted.size()) return {i - 1, "a sign or \"$\" with no digits reads as 0"};
  if (counted[i] == ' ' && i > digits_from)
    return {i, "a blank after the number makes the field read as 0"};
  return {
      i, QuotedAsShown(counted.substr(i, 1)) + " is not part of a number, so the field reads as 0"};
}

std::string ListOf(const Numbers& numbers, int count) {
  std::string list;
  for (int n = 0; n < count; ++n) {
    if (n > 0) list += ", ";
    list += std::to_string(numbers[n]);
  }
  return list;
}

// The column (from 1) where the author's first number begins, if it begins
// before the column the command reads from.
std::size_t EarlyNumberColumn(std::string_view line, const FieldLayout& layout) {
  // Only columns from first_number_at up to the one before the fields start are tested. With
  // column 4 and first_number_at 3, only column 3 is looked at.
  const std::size_t stop = std::min(layout.column - 1, line.size());
  for (std::size_t i = layout.first_number_at - 1; i < stop; ++i) {
    const char c = line[i];
    // A sign or "$" counts only when a hex digit follows it, so a stray "-" there is passed over.
    const bool signed_number =
        (c == '$' || c == '+' || c == '-') && i + 1 < line.size() && IsHexDigit(line[i + 1]);
    if (IsDigit(c) || signed_number) return i + 1;
  }
  return 0;
}

void CheckRange(const BookText& text, std::size_t line_number, std::size_t column, FieldKind kind,
                int16_t value, Findings& findings) {
  const int limit = kind == FieldKind::kX ? kScreenWidth - 1 : kScreenHeight - 1;
  if (kind == FieldKind::kOther || (value >= 0 && value <= limit)) return;
  findings.push_back(text.At(line_number, column, Severity::kWarning,
                             std::string(kind == FieldKind::kX ? "x " : "y ") +
                                 std::to_string(value) + " is off the screen (0 to " +
                                 std::to_string(limit) + ")"));
}

}  // namespace

Numbers CheckNumberFields(const BookText& text, std::size_t line_number, const FieldLayout& layout,
                          Findings& findings) {
  const std::string_view line = text.lines[line_number - 1];
  const Numbers numbers = ReadNumbers(line, layout.column, layout.count);
  // Numbers that begin too early make every field misread, so this one error takes the place of
  // the field-by-field checks.
  if (const std::size_t early = EarlyNumberColumn(line, layout); early != 0) {
    findings.push_back(text.At(line_number, early, Severity::kError,
                               "the numbers begin at column " + std::to_string(early) + ", but " +
                                   std::string(layout.what) + " reads them from column " +
                                   std::to_string(layout.column) + ": they read as " +
                                   ListOf(numbers, layout.count)));
    return numbers;
  }
  std::size_t column = layout.column;
  int given = 0;
  for (int n = 0; n < layout.count; ++n) {
    const std::size_t start = column - 1;
    // A field that would start past the line's end is not given; `given` counts the fields that
    // are present, for the missing-numbers warning below.
    if (start >= line.size()) break;
    ++given;
    std::size_t end = line.find('/', start);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view field = line.substr(start, end - start);
    const std::string_view counted = field.substr(0, kNumberFieldWidth);
    const std::string_view dropped = field.substr(counted.size());
    std::size_t next = column;
    // ReadNumber moves `next` to where the following field begins, and that becomes `column` at
    // the end of the loop.
    const int16_t value = ReadNumber(line, next);
    // The checks are tried in order and make at most one finding per field; the range is checked
    // only for a field with no other fault.
    if (field.empty()) {
      findings.push_back(
          text.At(line_number, column, Severity::kWarning, "an empty field reads as 0"));
    } else if (IsBlanks(counted) && !IsBlanks(dropped)) {
      // This is the 1-based column of the first non-blank in the dropped part. Six blanks then "7"
      // give start + 5 + 1 + 1, which is the column of the "7".
      const std::size_t digits = start + counted.size() + dropped.find_first_not_of(' ') + 1;
      findings.push_back(
          text.At(line_number, digits, Severity::kError,
                  "the number begins past the five characters a field counts (columns " +
                      std::to_string(column) + " to " +
                      std::to_string(column + kNumberFieldWidth - 1) + "): it reads as 0"));
    } else if (const Malformed bad = WhyNotANumber(counted); !bad.reason.empty()) {
      findings.push_back(text.At(line_number, column + bad.at, Severity::kError,
                                 QuotedAsShown(counted) + ": " + bad.reason));
    } else if (!IsBlanks(dropped)) {
      findings.push_back(text.At(line_number, column + kNumberFieldWidth, Severity::kError,
                                 "only the first five characters of a field count: " +
                                     QuotedAsShown(field) + " reads as " + std::to_string(value)));
    } else if (layout.kinds != nullptr) {
      CheckRange(text, line_number, column, layout.kinds[n], value, findings);
    }
    column = next;
  }
  // The warning points just past the line's end, where the missing numbers would go. The else
  // branch runs only when every field was present, and flags text left after the last one.
  if (given < layout.count && !layout.trailing_may_be_missing) {
    const int missing = layout.count - given;
    findings.push_back(text.At(
        line_number, line.size() + 1, Severity::kWarning,
        std::string(layout.what) + " reads " + std::to_string(layout.count) +
            " numbers from column " + std::to_string(layout.column) + "; the " +
            (missing == 1 ? "missing one reads" : "missing " + std::to_string(missing) + " read") +
            " as 0"));
  } else if (given == layout.count && column - 1 < line.size() &&
             !IsBlanks(line.substr(column - 1))) {
    findings.push_back(text.At(line_number, column, Severity::kWarning,
                               std::string(layout.what) + " reads only " +
                                   std::to_string(layout.count) +
                                   " numbers: what follows is not read"));
  }
  return numbers;
}

}  // namespace folio
