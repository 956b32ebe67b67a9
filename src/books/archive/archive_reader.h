#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "books/archive_book.h"

namespace folio {

// Reads the book's files out of the archive at `path`, of the kind its
// suffix names, into memory; nothing is written to disk. Every entry is
// unpacked and counted against `limit`, wherever it lies, and no more than
// kArchiveEntryLimit entries are read. Entries whose paths could lead out of
// the book, links and special files are passed over. Of two books or more,
// `chosen` picks the one in that folder.
ArchiveBook ReadArchiveBook(const std::filesystem::path& path,
                            std::uint64_t limit = kArchiveBookLimit,
                            const std::optional<std::string>& chosen = std::nullopt);
// The same, for an archive of `kind` already in memory.
ArchiveBook ReadArchiveBookFromBytes(std::string_view bytes, ArchiveKind kind,
                                     std::uint64_t limit = kArchiveBookLimit,
                                     const std::optional<std::string>& chosen = std::nullopt);

}  // namespace folio
