/*
 * Replaces a file by writing the new bytes to a temporary file beside it and renaming that over
 * the target. The temporary's name joins the target's name, the process id and an attempt number.
 * O_EXCL makes a taken name fail with EEXIST, which moves on to the next attempt; any other open
 * error ends the call. The old file's mode bits go onto the temporary before anything is written.
 * Each failure after creation unlinks the temporary and reports its step and errno.
 */
#include "pc/whole_file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/file_descriptor.h"

namespace folio {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      // A write interrupted by a signal is retried; a short write loops on with the bytes still
      // left.
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

}  // namespace

ReplaceOutcome ReplaceFileWhole(const std::filesystem::path& target, std::string_view bytes,
                                bool synced) {
  using Step = ReplaceOutcome::Step;
  // The new file takes the old one's permissions: an author's page that was
  // group-writable or read-only to others stays so after --fix.
  struct stat old_file {};
  const bool replaces = ::stat(target.c_str(), &old_file) == 0;
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    std::string temporary_name(".");
    temporary_name.append(target.filename().string()).append(".");
    temporary_name.append(std::to_string(::getpid()));
    temporary_name.append(".").append(std::to_string(attempt)).append(".tmp");
    temporary = target.parent_path() / temporary_name;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return {Step::kCreate, errno};
  }
  if (fd < 0) return {Step::kCreate, EEXIST};
  FileDescriptor file(fd);
  if (replaces && ::fchmod(file.Get(), old_file.st_mode & 07777) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return {Step::kWrite, error};
  }
  const bool written = WriteAll(file.Get(), bytes) && (!synced || ::fsync(file.Get()) == 0);
  // errno is read before Close can change it; when writing succeeded but Close failed, EIO is
  // reported instead.
  const int write_error = errno;
  const bool closed = file.Close();
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return {Step::kWrite, written ? EIO : write_error};
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return {Step::kRename, error};
  }
  return {};
}

}  // namespace folio
