#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace folio {

enum class Severity { kError, kWarning, kNote };

std::string_view SeverityName(Severity severity);

// One problem of a book, where an editor would show it: the file by its
// name in the book, the line and column counted from 1 (0 when the problem
// belongs to the whole file), and the line itself as the file holds it.
struct Finding {
  std::string file;
  int line = 0;
  int column = 0;
  Severity severity = Severity::kError;
  std::string message;
  std::string source_line;
};

using Findings = std::vector<Finding>;

bool HasError(const Findings& findings);

}  // namespace folio
