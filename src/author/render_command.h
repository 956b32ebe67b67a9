#pragma once

#include <filesystem>
#include <ostream>

#include "sessions/options.h"

namespace folio {

// folio render: the pages named (default: every page the book has, and
// help) painted as the viewer shows them and written as DIR/NAME.png, each
// file whole or not at all, with --scale at 640N x 480N; with --sheet, a
// contact sheet of them too. One line on `err` says what was written or
// what went wrong. The exit status: 0; 64 for a bad command line, a book
// that cannot be opened, an unknown PAGE or one the book lacks; 66 for a
// book that is not one; 65 for a page whose script ends in a run-time
// error (nothing is written then); 73 for a folder or file that cannot be
// made or written.
int RunRenderCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                     std::ostream& out, std::ostream& err);

}  // namespace folio
