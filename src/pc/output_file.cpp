#include "pc/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>

#include "pc/whole_file_replace.h"

namespace folio {

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMostLinks = 40;

// The file that writing `path` reaches: `path` itself, or where its chain of
// links ends. Nothing, with `why` set, when that is no regular file.
std::optional<std::filesystem::path> WrittenFile(std::filesystem::path path, std::string& why) {
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) return path;  // made when written
      why = std::strerror(errno);
      return std::nullopt;
    }
    if (S_ISREG(info.st_mode)) return path;
    if (S_ISDIR(info.st_mode)) {
      why = "is a folder";
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) {
      why = "is not a regular file (a device, a pipe or a socket)";
      return std::nullopt;
    }
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
      why = length < 0 ? std::strerror(errno) : std::strerror(ENAMETOOLONG);
      return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(target);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  why = std::strerror(ELOOP);
  return std::nullopt;
}

}  // namespace

std::string WhyNotOutputFile(const std::filesystem::path& path) {
  std::string why;
  WrittenFile(path, why);
  return why;
}

OutputWrite WriteOutputFile(const std::filesystem::path& path, std::string_view bytes,
                            WriteDurability durability) {
  std::string why;
  const std::optional<std::filesystem::path> file = WrittenFile(path, why);
  if (!file) return {why};
  const ReplaceOutcome outcome =
      ReplaceFileWhole(*file, bytes, durability == WriteDurability::kSynced);
  if (outcome.Ok()) return {};
  if (outcome.failed == ReplaceOutcome::Step::kCreate && outcome.system_error == EEXIST)
    return {"no free name for a temporary file beside it"};
  return {std::strerror(outcome.system_error)};
}

}  // namespace folio
