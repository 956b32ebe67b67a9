/*
 * Formats a run-time error report: the status as three decimal digits, the segment and offset as
 * four uppercase hex digits.
 */
#include "pc/runtime_error.h"

#include <cstdio>

namespace folio {

std::string RunTimeError::Report() const {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.\r\n", Status(),
                static_cast<unsigned>(site_.segment), static_cast<unsigned>(site_.offset));
  return line;
}

}  // namespace folio
