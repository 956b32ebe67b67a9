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
#include "platform/runtime_error.h"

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

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now, reporting the outcome; the destructor then does nothing.
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

FileReadOutcome ReadAll(const std::filesystem::path& path, std::string& bytes) {
  bytes.clear();
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) return {DosErrorFromErrno(errno, kErrorFileNotFound), true, errno};
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return {kErrorDiskRead, false, errno};
  if (S_ISDIR(info.st_mode)) return {kErrorAccessDenied, true, EISDIR};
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
      bytes.clear();
      return {code == kErrorAccessDenied ? code : kErrorDiskRead, false, error};
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return {};
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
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
  for (std::filesystem::directory_iterator entry(dir_, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

FileReadOutcome FolderBookFiles::Read(std::string_view name, std::string& bytes) const {
  bytes.clear();
  if (!IsPlainName(name)) return {kErrorFileNotFound, true, ENOENT};
  return ReadAll(PathOf(name), bytes);
}

int FolderBookFiles::ReplaceWhole(std::string_view name, std::string_view bytes) {
  if (!IsPlainName(name)) return kErrorFileNotFound;
  // Written under the name the file already has, so "RESUME" stays "RESUME"
  // rather than gaining a "resume" beside it.
  const std::filesystem::path target = PathOf(name);
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return kErrorAccessDenied;

  // The new bytes go to a fresh file beside the target, which then takes the
  // target's place in one rename: a failure at any step leaves the old file.
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    std::string temporary_name(".");
    temporary_name.append(target.filename().string()).append(".");
    temporary_name.append(std::to_string(::getpid()));
    temporary_name.append(".").append(std::to_string(attempt)).append(".tmp");
    temporary = dir_ / temporary_name;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return DosErrorFromErrno(errno, kErrorDiskWrite);
  }
  if (fd < 0) return kErrorAccessDenied;
  FileDescriptor file(fd);
  const bool written = WriteAll(file.Get(), bytes) &&
                       (durability_ == WriteDurability::kUnsynced || ::fsync(file.Get()) == 0);
  const bool closed = file.Close();
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return kErrorDiskWrite;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int code = DosErrorFromErrno(errno, kErrorDiskWrite);
    ::unlink(temporary.c_str());
    return code;
  }
  return 0;
}

bool FolderBookFiles::Exists(std::string_view name) const {
  if (!IsPlainName(name)) return false;
  struct stat info {};
  return ::stat(PathOf(name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace folio
