#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/archive_book.h"

namespace folio {

// The largest disk image read: a FAT16 hard disk of the DOS era, and more
// than any floppy.
inline constexpr std::uint64_t kDiskImageLimit = std::uint64_t{64} << 20;

// A book read out of a FAT disk image: the files of its folder by name, or a
// one-line reason why the image was refused (not FAT, corrupt, too large,
// two books; `books` then holds the folder of each).
struct DiskImageBook {
  std::map<std::string, std::string, std::less<>> files;
  std::string error;
  std::vector<std::string> books;
};

// The book in the image's bytes: its root or the one folder holding page
// "0" (of several, the one in the folder `chosen` names). Only that
// folder's files are read, and no more than `limit` bytes of them.
DiskImageBook ReadDiskImageBookFromBytes(std::string_view image,
                                         std::uint64_t limit = kArchiveBookLimit,
                                         const std::optional<std::string>& chosen = std::nullopt);

// The same for the image file at `path`, refused unread when larger than
// kDiskImageLimit.
DiskImageBook ReadDiskImageBook(const std::filesystem::path& path,
                                std::uint64_t limit = kArchiveBookLimit,
                                const std::optional<std::string>& chosen = std::nullopt);

}  // namespace folio
