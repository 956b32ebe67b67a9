#include "books/folder_book_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "pc/dos_names.h"
#include "pc/file_descriptor.h"
#include "pc/runtime_error.h"
#include "pc/whole_file_replace.h"

namespace folio {

namespace {

// The DOS error code closest to what the system call reported.
int DosErrorFromErrno(int error, int otherwise) {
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

constexpr const char* kNotRegular = "it is not a regular file (a device, a pipe or a socket)";

// Whether `path` lies inside `folder`; both are canonical.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const auto [in_folder, in_path] =
      std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return in_folder == folder.end() && in_path != path.end();
}

// The path that reading `path` opens: itself, or for a link the file it
// leads to, which must lie inside `folder`; otherwise why not.
std::optional<std::filesystem::path> FollowedInside(const std::filesystem::path& path,
                                                    const std::filesystem::path& folder,
                                                    FileReadOutcome& failure) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    failure = {DosErrorFromErrno(errno, kErrorFileNotFound), true, errno, {}};
    return std::nullopt;
  }
  if (!S_ISLNK(info.st_mode)) return path;
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  if (error) {  // a link to nothing, or a loop of links
    failure = {kErrorFileNotFound, true, ENOENT, {}};
    return std::nullopt;
  }
  const std::filesystem::path book = std::filesystem::canonical(folder, error);
  if (error || !IsInside(target, book)) {
    failure = {kErrorFileNotFound, true, ENOENT, "it is a link that leads out of the book"};
    return std::nullopt;
  }
  return target;
}

// Reads at most `most` bytes of the regular file at `path`; with
// `refuse_longer`, a longer file is refused instead.
FileReadOutcome ReadRegular(const std::filesystem::path& path, std::string& bytes, std::size_t most,
                            bool refuse_longer) {
  // Non-blocking, so that a pipe is refused rather than waited on.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) return {DosErrorFromErrno(errno, kErrorFileNotFound), true, errno, {}};
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return {kErrorDiskRead, false, errno, {}};
  if (S_ISDIR(info.st_mode)) return {kErrorAccessDenied, true, EISDIR, {}};
  if (!S_ISREG(info.st_mode)) return {kErrorAccessDenied, true, 0, kNotRegular};
  const FileReadOutcome too_long{
      kErrorAccessDenied, true, EFBIG,
      "it holds more than the " + std::to_string(most >> 20) + " MB a book file may"};
  const std::size_t size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
  if (refuse_longer && size > most) return too_long;
  bytes.reserve(std::min(size, most));
  char buffer[16384];
  while (bytes.size() < most || refuse_longer) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      const int code = DosErrorFromErrno(error, kErrorDiskRead);
      bytes.clear();
      return {code == kErrorAccessDenied ? code : kErrorDiskRead, false, error, {}};
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > most && refuse_longer) {  // it grew while being read
      bytes.clear();
      return too_long;
    }
  }
  if (bytes.size() > most) bytes.resize(most);
  return {};
}

// Whether `name` is one that ReplaceFileWhole gives its temporaries when it
// replaces `target`: ".<target>.<pid>.<attempt>.tmp".
bool IsTemporaryOf(std::string_view name, std::string_view target) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= target.size() + 2 + kSuffix.size() || name[0] != '.' ||
      name.substr(1, target.size()) != target || name[target.size() + 1] != '.' ||
      !name.ends_with(kSuffix))
    return false;
  const std::string_view numbers =
      name.substr(target.size() + 2, name.size() - target.size() - 2 - kSuffix.size());
  const std::size_t dot = numbers.find('.');
  const auto digits = [](std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dot != std::string_view::npos && digits(numbers.substr(0, dot)) &&
         digits(numbers.substr(dot + 1));
}

}  // namespace

FolderBookFiles::FolderBookFiles(std::filesystem::path dir, std::string where)
    : dir_(std::move(dir)),
      where_(std::move(where)),
      opened_(std::filesystem::file_time_type::clock::now()) {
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
  // Read with readdir, not a directory_iterator: every run lists the book's
  // folder at start, and building a path for each entry was most of that.
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(dir_.c_str()), closedir);
  if (!folder) return names;
  // An error part way ends the list where it is, as a failed open gives none.
  while (const dirent* entry = readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

FileReadOutcome FolderBookFiles::Read(std::string_view name, std::string& bytes) const {
  return ReadBounded(name, bytes, kBookFileLimit, true);
}

FileReadOutcome FolderBookFiles::ReadStart(std::string_view name, std::string& bytes,
                                           std::size_t most) const {
  return ReadBounded(name, bytes, most, false);
}

FileReadOutcome FolderBookFiles::ReadBounded(std::string_view name, std::string& bytes,
                                             std::size_t most, bool refuse_longer) const {
  bytes.clear();
  if (!IsPlainName(name)) return {kErrorFileNotFound, true, ENOENT, {}};
  FileReadOutcome failure;
  const std::optional<std::filesystem::path> path = FollowedInside(PathOf(name), dir_, failure);
  if (!path) return failure;
  return ReadRegular(*path, bytes, most, refuse_longer);
}

int FolderBookFiles::ReplaceWhole(std::string_view name, std::string_view bytes) {
  if (!IsPlainName(name)) return kErrorFileNotFound;
  // Written under the name the file already has, so "RESUME" stays "RESUME"
  // rather than gaining a "resume" beside it.
  const std::filesystem::path target = PathOf(name);
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return kErrorAccessDenied;
  // A link is replaced (its target is no part of the book to write); a
  // pipe or a device in the book's folder is not replaced by a file.
  if (::lstat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
    return kErrorAccessDenied;

  const ReplaceOutcome outcome = ReplaceFileWhole(target, bytes, synced_);
  switch (outcome.failed) {
    case ReplaceOutcome::Step::kNone:
      RemoveStaleTemporaries(target);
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

int FolderBookFiles::SyncWritten() const {
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosErrorFromErrno(errno, kErrorDiskWrite);
  const FileDescriptor folder(fd);
#ifdef __linux__
  // The file system that holds the folder: its new files and their names.
  if (::syncfs(folder.Get()) != 0) return kErrorDiskWrite;
#else
  ::sync();
#endif
  return 0;
}

void FolderBookFiles::RemoveStaleTemporaries(const std::filesystem::path& target) const {
  const std::string target_name = target.filename().string();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(target.parent_path(), error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!IsTemporaryOf(name, target_name)) continue;
    std::error_code ignored;
    // Only what is older than this run: a temporary of another folio
    // writing right now is its own.
    if (entry->is_regular_file(ignored) &&
        std::filesystem::last_write_time(entry->path(), ignored) < opened_ && !ignored)
      std::filesystem::remove(entry->path(), ignored);
  }
}

bool FolderBookFiles::Exists(std::string_view name) const {
  if (!IsPlainName(name)) return false;
  FileReadOutcome failure;
  const std::optional<std::filesystem::path> path = FollowedInside(PathOf(name), dir_, failure);
  struct stat info {};
  return path && ::stat(path->c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string FolderBookFiles::WhyNotRewritable(std::string_view name) const {
  if (!IsPlainName(name)) return {};
  const std::filesystem::path path = PathOf(name);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};
  if (S_ISLNK(info.st_mode)) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    return "it is a link to " + target.string() + "; rewrite that file itself";
  }
  if (!S_ISREG(info.st_mode)) return kNotRegular;
  if (info.st_nlink > 1) return "it has other names (hard links), which would keep the old bytes";
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "it is read-only";
  return {};
}

}  // namespace folio
