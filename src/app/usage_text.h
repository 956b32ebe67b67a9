#pragma once

#include <string>

namespace folio {

// What --help prints: every command and option, one line each.
std::string UsageText();
// What --version prints.
std::string VersionText();

}  // namespace folio
