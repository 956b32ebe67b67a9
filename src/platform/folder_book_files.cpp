/*
 * Serves the book's files from one folder through POSIX calls, turning errno values into the DOS
 * error codes the viewer reports. Every public call first refuses a name that is not plain, then
 * resolves it with PathOf: the exact name when the folder has an entry by it, otherwise the entry
 * FindDosName picks from Names. Reads go through ReadAll, which hands back the file whole or not
 * at all; replacements go through ReplaceFileWhole with the durability chosen at construction.
 */
#include "platform/folder_book_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/dos_names.h"
#include "platform/file_descriptor.h"
#include "platform/runtime_error.h"
#include "platform/whole_file_replace.h"

namespace folio {

namespace {

// The DOS error code closest to what the system call reported.
int DosErrorFromErrno(int error, int otherwise) {
  // `otherwise` covers every errno not listed, so each caller picks its own fallback: a failed
  // open reads as file not found, a failed read as a disk read error.
  switch (error) {
    case ENOENT:
      return kErrorFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return kErrorAccessDenied;
    default:
      return otherwise;
  }
}

FileReadOutcome ReadAll(const std::filesystem::path& path, std::string& bytes) {
  bytes.clear();
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) return {DosErrorFromErrno(errno, kErrorFileNotFound), true, errno};
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return {kErrorDiskRead, false, errno};
  // A folder opens read-only on POSIX, so it is caught here as access denied, flagged as an
  // opening failure, rather than at the first read.
  if (S_ISDIR(info.st_mode)) return {kErrorAccessDenied, true, EISDIR};
  // The size only reserves room; the loop still reads to end of file, so a file that changed size
  // since fstat is read as it now is.
  if (S_ISREG(info.st_mode) && info.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      const int code = DosErrorFromErrno(error, kErrorDiskRead);
      // What was read so far is dropped, so a failing read never hands back part of a file; only
      // access denied keeps its own code, all else becomes a disk read error.
      bytes.clear();
      return {code == kErrorAccessDenied ? code : kErrorDiskRead, false, error};
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return {};
}

}  // namespace

FolderBookFiles::FolderBookFiles(std::filesystem::path dir, std::string where,
                                 WriteDurability durability)
    : dir_(std::move(dir)), where_(std::move(where)), durability_(durability) {
  if (where_.empty()) where_ = dir_.string();
}

std::filesystem::path FolderBookFiles::PathOf(std::string_view name) const {
  const std::filesystem::path exact = dir_ / name;
  struct stat info {};
  // Anything but "not there" (a folder, a dangling link) is the exact match.
  if (::lstat(exact.c_str(), &info) == 0 || errno != ENOENT) return exact;
  const std::vector<std::string> names = Names();
  const std::optional<std::string> found = FindDosName(name, names);
  return found ? dir_ / *found : exact;
}

std::vector<std::string> FolderBookFiles::Names() const {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the listing quietly with the names got so far, possibly none.
  for (std::filesystem::directory_iterator entry(dir_, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

FileReadOutcome FolderBookFiles::Read(std::string_view name, std::string& bytes) const {
  bytes.clear();
  // Separators and the dot names are refused before the disk is touched, so no read reaches
  // outside dir_.
  if (!IsPlainName(name)) return {kErrorFileNotFound, true, ENOENT};
  return ReadAll(PathOf(name), bytes);
}

int FolderBookFiles::ReplaceWhole(std::string_view name, std::string_view bytes) {
  if (!IsPlainName(name)) return kErrorFileNotFound;
  // Written under the name the file already has, so "RESUME" stays "RESUME"
  // rather than gaining a "resume" beside it.
  const std::filesystem::path target = PathOf(name);
  struct stat info {};
  // stat follows links, so a link to a folder is refused too; a target not there yet goes on to be
  // created.
  if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return kErrorAccessDenied;

  const ReplaceOutcome outcome =
      ReplaceFileWhole(target, bytes, durability_ == WriteDurability::kSynced);
  switch (outcome.failed) {
    case ReplaceOutcome::Step::kNone:
      return 0;
    case ReplaceOutcome::Step::kCreate:
      if (outcome.system_error == EEXIST) return kErrorAccessDenied;
      return DosErrorFromErrno(outcome.system_error, kErrorDiskWrite);
    case ReplaceOutcome::Step::kWrite:
      return kErrorDiskWrite;
    case ReplaceOutcome::Step::kRename:
      return DosErrorFromErrno(outcome.system_error, kErrorDiskWrite);
  }
  return kErrorDiskWrite;
}

bool FolderBookFiles::Exists(std::string_view name) const {
  if (!IsPlainName(name)) return false;
  struct stat info {};
  // Follows links: a dangling link, or a folder, is not an existing file.
  return ::stat(PathOf(name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace folio
