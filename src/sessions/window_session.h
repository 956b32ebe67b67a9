#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "pc/book_files.h"
#include "pc/host.h"
#include "pc/module_loader.h"
#include "pc/pc.h"
#include "pc/printer.h"
#include "sessions/book_watch.h"
#include "sessions/open_book.h"
#include "sessions/start_screen.h"

namespace folio {

// What a window session starts with besides the book.
struct WindowSessionPlaces {
  std::filesystem::path state_folder;  // where OpenBook keeps positions
  std::optional<std::filesystem::path> sample_book;
  BookFiles* shelf = nullptr;  // the books read before (ShelfStore); none kept when null
  BookWatch* watch = nullptr;  // --watch
  // Told the name of each book opened after the first (a desktop launch
  // prints each book to a file of its name).
  std::function<void(const std::string& name)> book_opened;
  bool ask_first = false;  // the first start screen asks for a path (--choose)
};

// A run in a window: reads `first`, the book `chosen` names, or shows the
// start screen when it could not be opened (with why, and its books to
// choose from when it holds several) or there is none. The start screen
// lists the books read before and the sample book; each book chosen there or
// dropped onto the window is opened with `modules` as OpenBook does, the
// viewer started afresh, and put on the shelf when the reader leaves it.
// With a watch (--watch), each book is watched in turn. Returns the exit
// status of the way the last book ended, or of the reason shown when the
// reader closes the start screen (0 when none).
int RunWindowSession(Host& host, OpenedBook first, BookChoice chosen, Printer& printer,
                     PcSetup setup, const WindowSessionPlaces& places, ModuleLoader& modules,
                     std::ostream& out, std::ostream& err);

}  // namespace folio
