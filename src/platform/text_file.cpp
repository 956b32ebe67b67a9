/*
 * Gives the viewer file access limited to one book folder. A file is read whole into a TextReader
 * that splits DOS lines, and a file is replaced by writing a temporary file and renaming it over
 * the old one. System errors become DOS error codes. OpenText throws RunTimeError, with a site
 * telling a failed open from a failed read, while ReadWhole and ReplaceWhole return the code. Each
 * name passes IsPlainName before any path is built from it.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/error_sites.h"
#include "platform/runtime_error.h"

namespace folio {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
// Byte 26, which ends the text wherever it appears.
constexpr char kCtrlZ = 26;

// The DOS error code closest to what the system call reported.
int DosErrorFromErrno(int error, int otherwise) {
  // Errors not listed take the caller's fallback. For example, a failed read passes kErrorDiskRead
  // and a failed open passes kErrorFileNotFound.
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

// The viewer opens only names it holds itself ("12", "help", "resume"): a
// name that could reach outside the book's folder is refused as not found.
bool IsPlainName(std::string_view name) {
  // The three-byte string_view is needed because a literal "\0" in a C string would end the set
  // early. This rejects empty names, "." and "..", and any name holding a slash, a backslash or a
  // NUL.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Owns one descriptor and closes it on destruction unless it is negative.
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

// failed_opening tells OpenText whether to report the open site or the read site.
struct ReadOutcome {
  int code = 0;  // DOS error code, 0 for success
  bool failed_opening = false;
};

ReadOutcome ReadAll(const std::filesystem::path& path, std::string& bytes) {
  // Cleared first, so a failed read never leaves stale bytes behind.
  bytes.clear();
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) return {DosErrorFromErrno(errno, kErrorFileNotFound), true};
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return {kErrorDiskRead, false};
  // A folder can be opened read-only, so it is refused here as access denied.
  if (S_ISDIR(info.st_mode)) return {kErrorAccessDenied, true};
  // Reserves only for a regular file with a positive size, because other kinds report no usable
  // length.
  if (S_ISREG(info.st_mode) && info.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int code = DosErrorFromErrno(errno, kErrorDiskRead);
      bytes.clear();
      // Only access denied passes through; any other read error is reported as a disk read error,
      // and the partial bytes are dropped.
      return {code == kErrorAccessDenied ? code : kErrorDiskRead, false};
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return {};
}

// A write may take only part of the bytes, so the loop goes on from where the last write stopped.
// An interrupted call is retried.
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

TextReader::TextReader(std::string bytes) : bytes_(std::move(bytes)) {
  const std::size_t ctrl_z = bytes_.find(kCtrlZ);
  // Bytes after the first Ctrl-Z are kept but never read. For example, "AB\x1AC" gives end_ 2.
  end_ = ctrl_z == std::string::npos ? bytes_.size() : ctrl_z;
}

bool TextReader::Eof() const { return position_ >= end_; }

std::string TextReader::ReadLine() {
  std::string line;
  ReadLine(line);
  return line;
}

void TextReader::ReadLine(std::string& line) {
  // end_ already stops at the first Ctrl-Z, so only a CR can end the line
  // before it.
  const char* const start = bytes_.data() + position_;
  const std::size_t left = end_ - position_;
  const void* const carriage_return = std::memchr(start, kCarriageReturn, left);
  const std::size_t length =
      carriage_return == nullptr
          ? left
          : static_cast<std::size_t>(static_cast<const char*>(carriage_return) - start);
  // For "ab\r\ncd", the first call finds the CR at offset 2, returns "ab" and moves position_ to
  // 4, past the CR and LF. The next call returns "cd". A line longer than 80 is cut, but position_
  // still advances by its full length.
  line.assign(start, std::min(length, kMaxLineLength));
  position_ += length;
  // At the end no CR was found, and an LF is skipped only right after a CR.
  if (position_ < end_) {
    ++position_;  // the CR
    if (position_ < end_ && bytes_[position_] == kLineFeed) ++position_;
  }
}

BookFolder::BookFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

TextReader BookFolder::OpenText(std::string_view name) const {
  // A name that could leave the folder is reported at the open site as file not found.
  if (!IsPlainName(name)) throw RunTimeError(kErrorFileNotFound, kSiteOpenText);
  std::string bytes;
  const ReadOutcome outcome = ReadAll(dir_ / name, bytes);
  if (outcome.code != 0) {
    throw RunTimeError(outcome.code, outcome.failed_opening ? kSiteOpenText : kSiteReadText);
  }
  return TextReader(std::move(bytes));
}

int BookFolder::ReadWhole(std::string_view name, std::string& bytes) const {
  bytes.clear();
  if (!IsPlainName(name)) return kErrorFileNotFound;
  return ReadAll(dir_ / name, bytes).code;
}

int BookFolder::ReplaceWhole(std::string_view name, std::string_view bytes) const {
  if (!IsPlainName(name)) return kErrorFileNotFound;
  const std::filesystem::path target = dir_ / name;
  struct stat info {};
  // A failed stat is not an error here, because a missing target is simply created by the rename.
  if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return kErrorAccessDenied;

  // The new bytes go to a fresh file beside the target, which then takes the
  // target's place in one rename: a failure at any step leaves the old file.
  std::filesystem::path temporary;
  int fd = -1;
  // Each attempt tries a hidden name made from the pid and the attempt number, for example
  // ".resume.4321.0.tmp". O_EXCL never reuses an existing file: EEXIST moves on to the next
  // number, and any other error returns at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    std::string temporary_name(".");
    temporary_name.append(name).append(".").append(std::to_string(::getpid()));
    temporary_name.append(".").append(std::to_string(attempt)).append(".tmp");
    temporary = dir_ / temporary_name;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return DosErrorFromErrno(errno, kErrorDiskWrite);
  }
  // All 100 names were taken.
  if (fd < 0) return kErrorAccessDenied;
  FileDescriptor file(fd);
  // The && skips fsync after a failed write. The fsync puts the data on disk before the rename
  // makes it the target.
  const bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
  // Closes even after a failed write, and a failed close also counts, since close can report a
  // late write error.
  const bool closed = file.Close();
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return kErrorDiskWrite;
  }
  // The temporary file sits in the target's own folder, so the rename replaces the target in one
  // step. If it fails, the temporary file is removed and the old file stays.
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int code = DosErrorFromErrno(errno, kErrorDiskWrite);
    ::unlink(temporary.c_str());
    return code;
  }
  return 0;
}

}  // namespace folio
