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
};

// Checks the options against the disk and turns them into the run's setup:
// the book must be a readable folder or archive and the key scripts must parse.
// Relative paths are taken from `start_dir`, the folder folio was started
// from. On failure, `error` holds one line saying what is wrong; nothing has
// been created or written.
std::optional<RunSetup> RunSetupFromOptions(const CommandLine& options,
                                            const std::filesystem::path& start_dir,
                                            std::string& error);

}  // namespace folio
