#pragma once

#include <filesystem>
#include <ostream>

#include "sessions/options.h"

namespace folio {

// folio new DIR: a skeleton book written into DIR, which must be new or an
// empty folder. 0 when it is made, 64 when DIR is in the way, 73 when it
// cannot be written (what was written so far stays, and is named).
int RunNewCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                  std::ostream& out, std::ostream& err);

}  // namespace folio
