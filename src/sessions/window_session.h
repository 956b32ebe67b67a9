#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "pc/book_files.h"
#include "pc/host.h"
#include "pc/module_loader.h"
#include "pc/pc.h"
#include "pc/printer.h"
#include "sessions/book_watch.h"

namespace folio {

// A run in a window: reads `book`, or shows the start screen when there is
// none (from which Enter opens `sample_book`, when there is one), and goes
// on to each book dropped onto the window, each with the viewer started
// afresh (dropped books are opened with `modules` and kept under
// `state_folder` as OpenBook does). With `watch` (--watch), each book
// dropped is watched in turn, as the first one already is. Returns the exit
// status of the way the last book ended.
int RunWindowSession(Host& host, std::unique_ptr<BookFiles> book, Printer& printer, PcSetup setup,
                     const std::filesystem::path& state_folder, ModuleLoader& modules,
                     const std::optional<std::filesystem::path>& sample_book, std::ostream& out,
                     std::ostream& err, BookWatch* watch = nullptr);

}  // namespace folio
