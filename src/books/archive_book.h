#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/one_line.h"

namespace folio {

// The most that the files of a book read out of an archive may take in
// memory: an archive is untrusted, and a small one can claim or unpack to
// far more.
inline constexpr std::uint64_t kArchiveBookLimit = std::uint64_t{64} << 20;

// A book read out of an archive: the files of its folder by name, or a
// one-line reason why the archive was refused (corrupt, encrypted, more than
// the limit unpacked, two books).
struct ArchiveBook {
  std::map<std::string, std::string, std::less<>> files;
  std::string error;
};

// Whether `path` names a file that is read as an archive by its suffix:
// .zip, .lzh, .lha, .7z, .tar, .tar.gz or .iso, in any case.
bool HasArchiveSuffix(const std::filesystem::path& path);

// Whether `path` names a FAT floppy or disk image by its suffix: .img or
// .ima, in any case.
bool HasDiskImageSuffix(const std::filesystem::path& path);

// An archive entry's path as its folder names and file name, with "." parts
// and doubled or trailing slashes dropped; nothing for a path that could
// lead out of the book: an absolute one, one with "..", a backslash or a
// NUL, or an empty one.
std::optional<std::vector<std::string>> SafeArchivePath(std::string_view path);

// The folder of the archive that is the book, as a path with "/" between
// its parts ("" for the archive's root), or a one-line error.
struct ArchiveRoot {
  std::string folder;
  std::string error;
};

// The book is the one folder, the root included, that holds page "0"; with
// none, the root (which then is no book, or one that lacks its first page).
// `files` holds the safe paths of the archive's files; `root_in_words` names
// the root in the message about two books.
ArchiveRoot ChooseArchiveRoot(const std::vector<std::vector<std::string>>& files,
                              std::string_view root_in_words = "the archive's root");

// The file name of `path` when the file lies directly in `folder`.
std::optional<std::string> NameInFolder(const std::vector<std::string>& path,
                                        std::string_view folder);

// The book's files as they are read out of an archive, bounded by the bytes
// actually read, whatever the archive's headers say.
class ArchiveBookCollector {
 public:
  explicit ArchiveBookCollector(std::uint64_t limit = kArchiveBookLimit) : limit_(limit) {}

  // A file begins; a name met again starts over with no bytes, as the later
  // entry of an archive replaces the earlier one when unpacked.
  void Begin(const std::string& name);
  // More bytes of the file last begun. False, with nothing added, once the
  // bytes read in all would pass the limit.
  bool Append(std::string_view bytes);

  std::uint64_t BytesRead() const { return read_; }
  std::map<std::string, std::string, std::less<>> TakeFiles() { return std::move(files_); }

 private:
  std::uint64_t limit_;
  std::uint64_t read_ = 0;
  std::map<std::string, std::string, std::less<>> files_;
  std::string* current_ = nullptr;
};

}  // namespace folio
