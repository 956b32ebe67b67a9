#pragma once

// What the checker's tests share: looking for one finding among many.

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "check/findings_format.h"

namespace folio::testing {

// The lines of `text`, split at LF, without their line ends.
inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of a book's file, each ended with CR LF as DOS wrote them.
inline std::string Crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// `count` copies of `line`, each ended with CR LF.
inline std::string LinesOf(int count, std::string_view line) {
  std::string text;
  for (int n = 0; n < count; ++n) text += std::string(line) + "\r\n";
  return text;
}

// A finding as a test expects it: where, how bad, and words its message holds.
struct ExpectedFinding {
  std::string file;
  int line;
  int column;
  Severity severity;
  std::string words;
};

// Whether `findings` holds one that matches `expected`.
inline bool HasFinding(const Findings& findings, const ExpectedFinding& expected) {
  for (const Finding& f : findings) {
    if (f.file == expected.file && f.line == expected.line && f.column == expected.column &&
        f.severity == expected.severity && f.message.find(expected.words) != std::string::npos)
      return true;
  }
  return false;
}

// How many findings `findings` stands for, each folded one counting all of
// its kind.
inline std::size_t FindingsCounted(const Findings& findings) {
  std::size_t counted = 0;
  for (const Finding& f : findings) counted += static_cast<std::size_t>(f.count);
  return counted;
}

// All findings, as folio check writes them, for a failure message.
inline std::string Listed(const Findings& findings) {
  std::string list;
  for (const Finding& f : findings) list += FindingAsText(f, "");
  return list.empty() ? "(no findings)" : list;
}

}  // namespace folio::testing
