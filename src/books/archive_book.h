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

// The most entries read out of an archive, whatever they are: each costs
// time and memory of its own, be it a file, a folder or a link.
inline constexpr std::uint64_t kArchiveEntryLimit = 65536;

// A book read out of an archive: the files of its folder by name, or a
// one-line reason why the archive was refused (corrupt, encrypted, more than
// the limit unpacked, too many entries, two books). With two books or more,
// `books` holds the folder of each, to choose one from.
struct ArchiveBook {
  std::map<std::string, std::string, std::less<>> files;
  std::string error;
  std::vector<std::string> books;
};

// The kinds of archive folio reads, each named by its suffixes.
enum class ArchiveKind { kZip, kLha, kSevenZip, kTar, kTarGz, kIso };

// The kind of archive `path` names by its suffix, in any case: .zip; .lzh or
// .lha; .7z; .tar; .tar.gz or .tgz; .iso. Nothing for any other name.
std::optional<ArchiveKind> ArchiveKindOf(const std::filesystem::path& path);

// Whether `path` names a file that is read as an archive by its suffix.
bool HasArchiveSuffix(const std::filesystem::path& path);

// The one-line reason for an archive whose book would take more than
// `limit` bytes.
std::string UnpacksPastLimit(std::uint64_t limit);

// Whether `path` names a FAT floppy or disk image by its suffix: .img or
// .ima, in any case.
bool HasDiskImageSuffix(const std::filesystem::path& path);

// An archive entry's path as its folder names and file name, with "." parts
// and doubled or trailing slashes dropped; nothing for a path that could
// lead out of the book: an absolute one, one with "..", a backslash or a
// NUL, or an empty one.
std::optional<std::vector<std::string>> SafeArchivePath(std::string_view path);

// The folder of the archive that is the book, as a path with "/" between
// its parts ("" for the archive's root), or a one-line error; with two
// books or more, the folders that hold them, sorted.
struct ArchiveRoot {
  std::string folder;
  std::string error;
  std::vector<std::string> books;
};

// The book is the one folder, the root included, that holds page "0"; with
// none, the root (which then is no book, or one that lacks its first page).
// Of two books or more, `chosen` picks one by its folder; without it, or
// when it names no folder holding page "0", that is an error. `files` holds
// the safe paths of the archive's files; `root_in_words` names the root in
// the messages.
ArchiveRoot ChooseArchiveRoot(const std::vector<std::vector<std::string>>& files,
                              std::string_view root_in_words = "the archive's root",
                              const std::optional<std::string>& chosen = std::nullopt);

// The file name of `path` when the file lies directly in `folder`.
std::optional<std::string> NameInFolder(const std::vector<std::string>& path,
                                        std::string_view folder);

// Which of an archive's files make its book, for each of `paths` (as the
// archive names them) in turn: the file's name in the book, or "" for a file
// outside it or a path that could lead out of the book. Or a one-line error.
struct ArchiveBookNames {
  std::vector<std::string> names;
  std::string error;
  std::vector<std::string> books;  // as ArchiveRoot's
};
ArchiveBookNames NamesInArchiveBook(const std::vector<std::string_view>& paths,
                                    std::string_view root_in_words = "the archive's root",
                                    const std::optional<std::string>& chosen = std::nullopt);

// The same for paths handed over as one run of bytes, each ended by a NUL
// (which no path of a book holds), as the browser's page hands them over.
ArchiveBookNames NamesInArchiveBookList(std::string_view nul_ended_paths);

// The book among an archive's files, which `files` holds by their safe
// paths, parts joined by "/": the files of its folder by name, or why there
// is none (two books, when `chosen` picks none of them).
ArchiveBook BookAmongArchiveFiles(std::map<std::string, std::string, std::less<>> files,
                                  const std::optional<std::string>& chosen = std::nullopt);

// A safe path (see SafeArchivePath) as one string, parts joined by "/".
std::string JoinArchivePath(const std::vector<std::string>& parts);

// The book's files as they are read out of an archive, bounded by the bytes
// actually read, whatever the archive's headers say.
class ArchiveBookCollector {
 public:
  explicit ArchiveBookCollector(std::uint64_t limit = kArchiveBookLimit) : limit_(limit) {}

  // A file begins; a name met again starts over with no bytes, as the later
  // entry of an archive replaces the earlier one when unpacked.
  void Begin(const std::string& name);
  // An entry whose bytes are read and counted but not kept: one outside the
  // book, a link or a special file. Unpacking them costs as much.
  void BeginPassedOver() { current_ = nullptr; }
  // More bytes of the entry last begun. False, with nothing added, once the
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
