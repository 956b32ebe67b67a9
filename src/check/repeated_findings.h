#pragma once

#include "check/finding.h"

namespace folio {

// Findings of one kind in one file, given in the file's order, folded into
// the first of them: its message then says how many there are and at which
// other lines. Two findings are of one kind when their severity is the same
// and their messages differ only in decimal numbers ("the line is 85
// characters long", "... 86 ..."); a character's code point (U+2019) is a
// name, not a number, so each different one stays a finding of its own.
Findings FoldRepeatedFindings(Findings findings);

}  // namespace folio
