#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "pc/pc.h"
#include "sessions/options.h"

namespace folio {

// A run as the command line asks for it.
struct RunSetup {
  std::filesystem::path book_dir;
  std::string book_where;  // the book's folder in messages: as given, or the full path
  std::filesystem::path printer_path;
  std::string printer_name;  // the printer file in messages, as given
  PcSetup pc;
  // Why the book named is no folder, archive or image folio can read; empty
  // when it may be one.
  std::string book_problem;
};

// Checks the options against the disk and turns them into the run's setup:
// the book must be a readable folder or archive and the key scripts must parse.
// Relative paths are taken from `start_dir`, the folder folio was started
// from. On failure, `error` holds one line saying what is wrong; nothing has
// been created or written. With `keep_book_problem`, a book that cannot be
// read is no failure but said in `book_problem`, for a window to show
// (any other failure then names the book's first).
std::optional<RunSetup> RunSetupFromOptions(const CommandLine& options,
                                            const std::filesystem::path& start_dir,
                                            std::string& error, bool keep_book_problem = false);

}  // namespace folio
