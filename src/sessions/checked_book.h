#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "pc/module_loader.h"
#include "sessions/open_book.h"

namespace folio {

// Opens the folder or archive at `path` as a book and checks its names, as
// a book named on the command line is: the book, or in `error` why it cannot
// be read (its files then empty). An archive is read by the module that
// `modules` loads; of several books in it, `chosen` names the folder of one.
OpenedBook OpenCheckedBook(const std::filesystem::path& path,
                           const std::filesystem::path& state_folder, ModuleLoader& modules,
                           bool read_only_folder = false,
                           const std::optional<std::string>& chosen = std::nullopt);

}  // namespace folio
