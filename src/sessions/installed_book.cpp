#include "sessions/installed_book.h"

#include <system_error>

namespace folio {

std::optional<std::filesystem::path> InstalledSampleBook(
    const std::filesystem::path& program_folder) {
  if (program_folder.empty()) return std::nullopt;
  // The install rules give the book's place as a path from the binary's
  // folder, never as a path fixed when folio was built.
  const std::filesystem::path book =
      (program_folder / FOLIO_SAMPLE_BOOK_FROM_BINARY).lexically_normal();
  std::error_code error;
  if (!std::filesystem::is_directory(book, error)) return std::nullopt;
  return book;
}

bool IsSameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::is_directory(a, error) && std::filesystem::equivalent(a, b, error) &&
         !error;
}

}  // namespace folio
