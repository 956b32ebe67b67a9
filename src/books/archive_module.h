#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "books/archive_book.h"

namespace folio {

// What the archive module hands back: the reader of books in archives, with
// the archive library behind it.
class ArchiveModule {
 public:
  static constexpr const char* kModule = "folio-archive";
  static constexpr const char* kEntry = "folio_archive_module";
  static constexpr int kRevision = 2;

  // The book's files read out of the archive at `path`, as ReadArchiveBook
  // reads them (`chosen`: the folder of one of several books).
  virtual ArchiveBook ReadArchiveBook(const std::filesystem::path& path, std::uint64_t limit,
                                      const std::optional<std::string>& chosen) const = 0;

 protected:
  // The module's interface is a constant of the module's, never deleted.
  ~ArchiveModule() = default;
};

}  // namespace folio

// The archive module's entry (see ModuleEntry).
extern "C" const folio::ArchiveModule* folio_archive_module(int revision);
