// The entry of the archive module, the shared library that holds the
// archive reader and the archive library behind it.

#include <cstdint>
#include <filesystem>

#include "books/archive/archive_reader.h"
#include "books/archive_module.h"

namespace folio {
namespace {

class LibArchiveModule final : public ArchiveModule {
 public:
  constexpr LibArchiveModule() = default;
  ArchiveBook ReadArchiveBook(const std::filesystem::path& path, std::uint64_t limit,
                              const std::optional<std::string>& chosen) const override {
    return folio::ReadArchiveBook(path, limit, chosen);
  }
};

constexpr LibArchiveModule kArchiveModule;

}  // namespace
}  // namespace folio

extern "C" const folio::ArchiveModule* folio_archive_module(int revision) {
  return revision == folio::ArchiveModule::kRevision ? &folio::kArchiveModule : nullptr;
}
