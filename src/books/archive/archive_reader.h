#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "books/archive_book.h"

namespace folio {

// Reads the book's files out of the archive at `path` into memory; nothing
// is written to disk. Entries whose paths could lead out of the book are
// passed over.
ArchiveBook ReadArchiveBook(const std::filesystem::path& path,
                            std::uint64_t limit = kArchiveBookLimit);
// The same, for an archive already in memory.
ArchiveBook ReadArchiveBookFromBytes(std::string_view bytes,
                                     std::uint64_t limit = kArchiveBookLimit);

}  // namespace folio
