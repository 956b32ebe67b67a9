/*
 * Opens a book as the command line does, then runs the name checks on it.
 */
#include "sessions/checked_book.h"

#include <optional>
#include <string>

#include "sessions/book_refusal.h"

namespace folio {

OpenedBook OpenCheckedBook(const std::filesystem::path& path,
                           const std::filesystem::path& state_folder, ModuleLoader& modules,
                           bool read_only_folder, const std::optional<std::string>& chosen) {
  std::string where = path.string();
  // Messages name a folder with a trailing slash, as in "bike/".
  if (!where.ends_with('/')) where += '/';
  OpenedBook opened =
      OpenBook(path, path.string(), where, state_folder, modules, read_only_folder, chosen);
  if (!opened.files) return opened;
  // A refused book loses its files, so callers treat it as unopened, carrying the refusal's
  // message and status.
  if (const std::optional<BookRefusal> refusal = CheckBookNames(*opened.files)) {
    opened.files.reset();
    opened.error = refusal->message;
    opened.status = refusal->status;
  }
  return opened;
}

}  // namespace folio
