#include "sessions/open_book.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "books/archive_book.h"
#include "books/archive_module.h"
#include "books/book_hash.h"
#include "books/disk_image_book.h"
#include "books/folder_book_files.h"
#include "books/state_resume_files.h"
#include "pc/memory_book_files.h"
#include "sessions/exit_statuses.h"
#include "shell/resume.h"

namespace folio {

namespace {

// The name of the book's folder or archive, after which the window is
// named, so that two open books can be told apart.
std::string BookName(const std::filesystem::path& book) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(book, error);
  if (error) canonical = book;
  std::string name = canonical.filename().string();
  if (name.empty()) name = canonical.string();
  return name;
}

// The files of a book read whole from an archive or a disk image, or why
// they cannot be.
struct BookInMemory {
  std::map<std::string, std::string, std::less<>> files;
  std::string error;
  int status = kStatusUsage;  // the exit status that goes with `error`
  std::vector<std::string> books;
};

// A folder read whole, as an archive is, within the same bound.
BookInMemory ReadFolderInMemory(const std::filesystem::path& path) {
  BookInMemory book;
  const FolderBookFiles folder(path);
  std::uint64_t total = 0;
  for (const std::string& name : folder.Names()) {
    if (!IsPlainName(name) || !folder.Exists(name)) continue;
    std::string bytes;
    if (folder.Read(name, bytes).code != 0) continue;
    total += bytes.size();
    if (total > kArchiveBookLimit) {
      book.error = "holds more than the 64 MB a book may take";
      return book;
    }
    book.files.emplace(name, std::move(bytes));
  }
  return book;
}

BookInMemory ReadBookInMemory(const std::filesystem::path& path, bool folder, ModuleLoader& modules,
                              const std::optional<std::string>& chosen) {
  if (folder) return ReadFolderInMemory(path);
  if (HasDiskImageSuffix(path)) {
    DiskImageBook image = ReadDiskImageBook(path, kArchiveBookLimit, chosen);
    return {std::move(image.files), std::move(image.error), kStatusUsage, std::move(image.books)};
  }
  std::string error;
  const ArchiveModule* reader = LoadModule<ArchiveModule>(modules, error);
  // The archive may be sound: what is missing is part of folio, as with a
  // window and no display.
  if (reader == nullptr)
    return {{},
            "cannot be read: folio's archive reader cannot be loaded (" + error + ")",
            kStatusUnavailable,
            {}};
  ArchiveBook archive = reader->ReadArchiveBook(path, kArchiveBookLimit, chosen);
  return {std::move(archive.files), std::move(archive.error), kStatusUsage,
          std::move(archive.books)};
}

}  // namespace

std::filesystem::path StateFolder() {
  // Only an absolute XDG_STATE_HOME counts, as the XDG rules say.
  const char* state_home = std::getenv("XDG_STATE_HOME");
  if (state_home != nullptr && state_home[0] == '/')
    return std::filesystem::path(state_home) / "folio";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / ".local" / "state" / "folio";
  return {};
}

OpenedBook OpenBook(const std::filesystem::path& path, const std::string& shown,
                    const std::string& where, const std::filesystem::path& state_folder,
                    ModuleLoader& modules, bool read_only_folder,
                    const std::optional<std::string>& chosen) {
  OpenedBook opened;
  opened.name = BookName(path);
  // One of several books in an archive is told apart by its folder.
  if (chosen && !chosen->empty()) opened.name += "/" + *chosen;
  opened.title = "folio - " + opened.name;
  std::error_code error;
  const bool file = std::filesystem::is_regular_file(path, error);
  const bool folder = !file || (!HasArchiveSuffix(path) && !HasDiskImageSuffix(path));
  if (folder && !read_only_folder) {
    opened.files = std::make_unique<FolderBookFiles>(path, where);
    opened.folder = path;
    return opened;
  }
  BookInMemory book = ReadBookInMemory(path, folder, modules, chosen);
  if (!book.error.empty()) {
    opened.error = shown + " " + book.error;
    opened.status = book.status;
    opened.books = std::move(book.books);
    return opened;
  }
  std::filesystem::path state_dir;
  if (!state_folder.empty())
    state_dir = state_folder / BookContentsHash(book.files, kResumeFileName);
  opened.files = std::make_unique<StateResumeFiles>(
      std::make_unique<MemoryBookFiles>(std::move(book.files), shown), std::move(state_dir),
      std::string(kResumeFileName));
  return opened;
}

}  // namespace folio
