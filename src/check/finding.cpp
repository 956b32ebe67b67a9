/*
 * Names severities, builds whole-file findings and cuts long source lines to a fixed window around
 * a finding's column.
 */
#include "check/finding.h"

#include <algorithm>
#include <utility>

namespace folio {

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  // Reached only by a value outside the enum.
  return "error";
}

SourcePiece SourceAround(std::string_view line, std::size_t column) {
  if (line.size() <= kSourceWidth) return {line, 0, 0};
  // Column 0 is taken as column 1, and a column past the end is held at the line's length.
  const std::size_t at = std::min(column == 0 ? 0 : column - 1, line.size());
  const std::size_t from =
      std::min(at > kSourceBeforeColumn ? at - kSourceBeforeColumn : 0, line.size() - kSourceWidth);
  return {line.substr(from, kSourceWidth), from, line.size() - from - kSourceWidth};
}

bool HasError(const Findings& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Finding& f) { return f.severity == Severity::kError; });
}

Finding WholeFileFinding(std::string file, Severity severity, std::string message) {
  Finding finding;
  finding.file = std::move(file);
  finding.line = 1;
  finding.column = 1;
  finding.severity = severity;
  finding.message = std::move(message);
  // Sorts it before findings that show a line, and the text format prints no source for it.
  finding.shows_line = false;
  return finding;
}

}  // namespace folio
