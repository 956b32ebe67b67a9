#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace folio {

enum class Severity { kError, kWarning, kNote };

std::string_view SeverityName(Severity severity);

// One problem of a book, where an editor would show it: the file by its
// name in the book, the line and column counted from 1, and the line itself
// as the file holds it (none for a finding about the whole file).
// Of a line longer than kSourceWidth characters, only kSourceWidth around
// the column are kept, with the counts of those cut off before and after
// them: a finding costs the same on a line of ten megabytes as on any other.
struct Finding {
  std::string file;
  int line = 0;
  int column = 0;
  Severity severity = Severity::kError;
  std::string message;
  std::string source_line;
  std::size_t source_cut_before = 0;
  std::size_t source_cut_after = 0;
  bool shows_line = true;
  // How many findings of this kind the file has, this one standing for all
  // (repeated_findings.h).
  int count = 1;
};

using Findings = std::vector<Finding>;

// How much of a long line a finding keeps and shows: wider than any line
// the viewer reads (80 characters), and a third of it before the column.
inline constexpr std::size_t kSourceWidth = 120;
inline constexpr std::size_t kSourceBeforeColumn = 40;

// The part of `line` kept for a finding at `column` (from 1; a column past
// the end points just after the line): all of it when it has at most
// kSourceWidth characters, else kSourceWidth of them that hold the column.
struct SourcePiece {
  std::string_view text;
  std::size_t cut_before = 0;
  std::size_t cut_after = 0;
};
SourcePiece SourceAround(std::string_view line, std::size_t column);

bool HasError(const Findings& findings);

// A finding about a whole file (one that is missing, or that clashes with
// another): it is put at line 1, column 1, the form every finding has, and
// shows no line.
Finding WholeFileFinding(std::string file, Severity severity, std::string message);

}  // namespace folio
