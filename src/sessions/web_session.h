#pragma once

#include <filesystem>
#include <ostream>

#include "pc/host.h"
#include "pc/module_loader.h"
#include "pc/printer.h"

namespace folio {

// A run in a web page: reads the book in the folder `book` (the sample
// book, or one the page unpacked), then each book the page hands over,
// each with the viewer started afresh. Every book is read whole into
// memory and never written: its position is kept under `state_folder`, in
// a folder named after its contents, which the page keeps in the browser's
// storage. A book that cannot be read leaves the start screen, from which
// Enter opens `sample_book`. Returns the exit status of the way the last
// book ended.
int RunWebSession(Host& host, std::filesystem::path book, Printer& printer,
                  const std::filesystem::path& state_folder,
                  const std::filesystem::path& sample_book, ModuleLoader& modules,
                  std::ostream& out, std::ostream& err);

}  // namespace folio
