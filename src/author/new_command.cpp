/*
 * RunNewCommand refuses a DIR that exists unless it is an empty folder, makes DIR when it is
 * absent, writes each SkeletonBook file with syncs deferred, then syncs once, reporting the first
 * failure together with how many files were already written.
 */
#include "author/new_command.h"

#include <string>
#include <system_error>

#include "books/folder_book_files.h"
#include "check/skeleton_book.h"
#include "sessions/exit_statuses.h"

namespace folio {

int RunNewCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                  std::ostream& out, std::ostream& err) {
  const std::string& shown = *options.book;
  const std::filesystem::path dir = start_dir / shown;
  std::error_code code;
  const bool exists = std::filesystem::exists(dir, code);
  // Any error from the directory or emptiness checks leaves code set, so an unreadable DIR is
  // refused as being in the way.
  if (exists && !(std::filesystem::is_directory(dir, code) &&
                  std::filesystem::is_empty(dir, code) && !code)) {
    err << "folio: " << shown
        << " is already there and is not an empty folder: folio new makes a book in a new or "
           "empty folder\n";
    return kStatusUsage;
  }
  // create_directories also makes any missing parent folders.
  if (!exists && !std::filesystem::create_directories(dir, code)) {
    err << "folio: cannot make the folder " << shown << ": " << code.message() << '\n';
    return kStatusCantCreate;
  }
  FolderBookFiles files(dir, shown);
  // Writes are not synced one by one; the single SyncWritten below must follow them all, or they
  // might not reach the disk.
  files.DeferSyncs();
  int written = 0;
  for (const auto& [name, bytes] : SkeletonBook()) {
    // Stops at the first failure; files already written are left in place and counted in the
    // message.
    if (const int dos_error = files.ReplaceWhole(name, bytes); dos_error != 0) {
      err << "folio: cannot write " << shown << "/" << name << " (DOS error " << dos_error << "); "
          << written << " files were written before it\n";
      return kStatusCantCreate;
    }
    ++written;
  }
  if (const int dos_error = files.SyncWritten(); dos_error != 0) {
    err << "folio: cannot sync the new book in " << shown << " to the disk (DOS error " << dos_error
        << ")\n";
    return kStatusCantCreate;
  }
  out << "folio: a new book of " << written << " files is in " << shown << "\n  read it:  folio "
      << shown << "\n  check it: folio check " << shown << '\n';
  return 0;
}

}  // namespace folio
