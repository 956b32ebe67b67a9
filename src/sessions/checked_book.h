#pragma once

#include <filesystem>

#include "pc/module_loader.h"
#include "sessions/open_book.h"

namespace folio {

// Opens the folder or archive at `path` as a book and checks its names, as
// a book named on the command line is: the book, or in `error` why it cannot
// be read (its files then empty). An archive is read by the module that
// `modules` loads.
OpenedBook OpenCheckedBook(const std::filesystem::path& path,
                           const std::filesystem::path& state_folder, ModuleLoader& modules,
                           bool read_only_folder = false);

}  // namespace folio
