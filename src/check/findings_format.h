#pragma once

#include <string>
#include <string_view>

#include "check/finding.h"

namespace folio {

// The ways `folio check` writes its findings.
enum class FindingsFormat { kText, kJson };

// As compilers write them: "FILE:LINE:COL: error: message", then the line
// and a caret under the column; "FILE: error: message" for a whole file.
// A line longer than kSourceWidth characters is shown only around the
// column, "…" marking where it goes on. `prefix` goes before the file's name
// (the book's folder, "bike/").
std::string FindingAsText(const Finding& finding, std::string_view prefix);

// One JSON object on one line: file, line, column, severity, message,
// source (the line as it shows, in UTF-8, cut as above) and source_column
// (the column's character in source, from 1).
std::string FindingAsJson(const Finding& finding, std::string_view prefix);

std::string FormatFinding(const Finding& finding, FindingsFormat format, std::string_view prefix);

}  // namespace folio
