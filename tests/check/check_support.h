#pragma once

// What the checker's tests share: looking for one finding among many.

#include <string>
#include <string_view>

#include "check/finding.h"
#include "check/findings_format.h"

namespace folio::testing {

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
