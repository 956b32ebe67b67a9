#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "books/archive_book.h"

namespace folio {

// Reads the book's files out of the archive at `path`, of the kind its
// suffix names, into memory; nothing is written to disk. Every entry is
// unpacked and counted against `limit`, wherever it lies, and no more than
// kArchiveEntryLimit entries are read. Entries whose paths could lead out of
// the book, links and special files are passed over.
ArchiveBook ReadArchiveBook(const std::filesystem::path& path,
                            std::uint64_t limit = kArchiveBookLimit);
// The same, for an archive of `kind` already in memory.
ArchiveBook ReadArchiveBookFromBytes(std::string_view bytes, ArchiveKind kind,
                                     std::uint64_t limit = kArchiveBookLimit);

}  // namespace folio
