#pragma once

#include <filesystem>
#include <ostream>

#include "sessions/options.h"

namespace folio {

// folio check: the book's mistakes on `out`, one a finding, in the format
// asked for; with --fix, the LF line ends rewritten first and the files
// changed named on `err`. The exit status: 0 with no error, 1 with one, 64
// for a book that cannot be opened (or --fix on an archive), 66 for one
// that is not a book.
int RunCheckCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                    std::ostream& out, std::ostream& err);

}  // namespace folio
