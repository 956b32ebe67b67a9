#pragma once

#include <filesystem>
#include <ostream>

#include "sessions/options.h"

namespace folio {

// folio export: the book as one document (see ExportedBook), as a PDF made
// by the PDF module (--pdf FILE) and as web pages in a folder (--html DIR,
// made if missing), either or both. Each file is written whole or not at
// all; the PDF is made in memory first. One line on `err` says what was
// written or what went wrong. The exit status: 0; 64 for a bad command
// line or a book that cannot be opened; 66 for a book that is not one; 65
// for a page whose script ends in a run-time error (nothing is written
// then); 69 when the PDF module cannot be loaded (nothing is read or
// written); 70 when the PDF cannot be made; 73 for a folder or file that
// cannot be made or written.
int RunExportCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                     std::ostream& out, std::ostream& err);

}  // namespace folio
