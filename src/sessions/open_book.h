#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pc/book_files.h"
#include "pc/module_loader.h"

namespace folio {

// The book a run reads, or why it cannot be opened.
struct OpenedBook {
  std::unique_ptr<BookFiles> files;  // empty when the book cannot be opened
  std::string name;                  // the book's folder or archive, without its path
  std::string title;                 // the window's title, after the folder or archive
  // The folder the files are read from as they stand on disk; empty when
  // the book was read whole into memory on opening.
  std::filesystem::path folder;
  std::string error;  // one line, without "folio: "
  int status = 0;     // the exit status that goes with `error`
  // An archive or image holding several books: the folder of each, which a
  // window offers to choose from.
  std::vector<std::string> books;
};

// Where positions of books that cannot be written are kept:
// $XDG_STATE_HOME/folio, or ~/.local/state/folio; empty when neither can be
// told.
std::filesystem::path StateFolder();

// Opens the book at `path` (a folder, or an archive or disk image by its
// suffix), as `shown` names it on the command line and `where` in messages
// ("bike/"). An archive or image is read whole into memory here, an
// archive by the archive module that `modules` loads; its position is kept
// under `state_folder`, in a folder named after the book's contents. So is
// a `read_only_folder`'s (the installed sample book, which its readers may
// not write to). Of an archive or image that holds several books, `chosen`
// names the folder of the one to read.
OpenedBook OpenBook(const std::filesystem::path& path, const std::string& shown,
                    const std::string& where, const std::filesystem::path& state_folder,
                    ModuleLoader& modules, bool read_only_folder = false,
                    const std::optional<std::string>& chosen = std::nullopt);

}  // namespace folio
