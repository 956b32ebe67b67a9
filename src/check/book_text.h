#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"

namespace folio {

// A book file's text as the checker looks at it: the lines as the viewer
// reads them (cut to 80 characters) beside the lines as the file holds them,
// and how the file ends its lines. A file with LF line ends is looked at as
// --fix would leave it, so that its other mistakes are found at the lines an
// editor shows.
struct BookText {
  std::string file;
  std::vector<std::string> lines;      // as the viewer reads them
  std::vector<std::string> raw_lines;  // whole, up to the end of the text
  Findings findings;                   // about line ends and bytes
  // All the file's lines, of which `lines` holds at most kMostLinesChecked.
  std::size_t line_count = 0;

  // A finding at `line` and `column` (from 1) of this file.
  Finding At(std::size_t line, std::size_t column, Severity severity, std::string message) const;
};

// What folio check looks at in a file, so that what it costs stays bounded
// whatever the file: its first kMostLinesChecked lines (pages of books run
// to a few hundred), and only until kMostFindingsOfAFile findings are made
// about it. A file cut short by either has an error that says so, as what
// was not looked at may hide others.
inline constexpr std::size_t kMostLinesChecked = 65536;
inline constexpr std::size_t kMostFindingsOfAFile = 1000;

// `bytes` with every line end (CR LF, a lone LF, a lone CR) written as CR LF;
// nothing else changes.
std::string WithCrLf(std::string_view bytes);

// The file as --fix leaves it when some of its lines end in LF alone before
// its Ctrl-Z: those line ends written as CR LF and nothing else changed (the
// bytes after a Ctrl-Z are kept as they are). Nothing for a file that needs
// no fixing.
std::optional<std::string> FixedLineEnds(std::string_view bytes);

// Reads the book file `file` from `bytes`: its lines, and what is wrong with
// its line ends, its Ctrl-Z, its bytes and the length of its lines.
BookText ReadBookText(std::string file, std::string_view bytes);

}  // namespace folio
