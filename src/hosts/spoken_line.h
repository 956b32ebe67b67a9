#pragma once

#include <string>
#include <string_view>

namespace folio {

// A line of the screen (code page 437) as it is best given to a speech
// synthesizer, in UTF-8: runs of three or more of the same punctuation mark
// (rules of stars, the dots that lead to a page number) become a blank, and
// a word spaced out letter by letter ("S E A R C H") is joined up again,
// and the blanks at either end are left out.
// Empty when the line holds no letter or digit: decoration is not read.
std::string SpokenLine(std::string_view line);

// The line with the bytes that show as a blank (0, and 255, the blank that
// does not break a line) made blanks.
std::string WithBlanksAsBlanks(std::string_view line);

}  // namespace folio
