#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace folio {

// Whether a written file is on the disk before it takes its place: a file
// that cannot be made again is; pictures that a run can make again need not
// wait.
enum class WriteDurability { kSynced, kUnsynced };

// How writing an output went: empty `why` on success, otherwise the reason
// in words for a one-line message ("is a folder", "No space left on device").
struct OutputWrite {
  std::string why;

  bool Ok() const { return why.empty(); }
};

// Writes a file the reader named (an export, a picture, a shot, a printout)
// at exactly `path`: no name is looked up in another case, as the book's own
// files are. The bytes replace the file whole or not at all (a temporary
// beside it, renamed into place, keeping the old file's permissions). A
// symbolic link is written through to the file it names, as a shell's `>`
// does, and stays a link; a path that is, or whose link leads to, anything
// but a regular file (a folder, a device, a pipe) is refused and left as it
// is.
OutputWrite WriteOutputFile(const std::filesystem::path& path, std::string_view bytes,
                            WriteDurability durability = WriteDurability::kUnsynced);

// Why `path` could not take an output file, checked before anything is
// made: empty when it is missing (and could be made there) or a regular
// file, through any links.
std::string WhyNotOutputFile(const std::filesystem::path& path);

}  // namespace folio
