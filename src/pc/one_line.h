#pragma once

#include <string>
#include <string_view>

namespace folio {

// `text` made fit for a one-line message on a terminal: trailing blanks and
// line ends dropped, any other control byte shown as "?". Names and messages
// that come from outside folio (an archive, the system) may hold anything.
std::string OneLine(std::string_view text);

}  // namespace folio
