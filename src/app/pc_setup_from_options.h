#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "platform/pc.h"

namespace folio {

// Checks the options against the disk and turns them into the PC's setup:
// the book must be a readable folder and the key scripts must parse.
// Relative paths are taken from `start_dir`, the folder folio was started
// from. On failure, `error` holds one line saying what is wrong; nothing has
// been created or written.
std::optional<PcSetup> PcSetupFromOptions(const CommandLine& options,
                                          const std::filesystem::path& start_dir,
                                          std::string& error);

}  // namespace folio
