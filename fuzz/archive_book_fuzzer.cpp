// Reads the fuzz input as each kind of archive in turn, through the same
// reader and limits as a book opened from disk but with a small budget, and
// checks what comes back: either a one-line refusal and no files, or files
// with plain names whose bytes together stay within the budget. The input
// is also read as the list of entry paths the browser's page hands over, whose
// answer names each path's file in the book, or none.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "book_in_memory_check.h"
#include "books/archive/archive_reader.h"

namespace {

// Small enough that inputs reach the limit often.
constexpr std::uint64_t kFuzzLimit = 1 << 20;
// As much of the input as is read as a list of paths: the list's parser
// learns nothing more from the hundred thousand empty paths of a seed.
constexpr std::size_t kPathListBytes = 16 << 10;

constexpr folio::ArchiveKind kKinds[] = {folio::ArchiveKind::kZip,      folio::ArchiveKind::kLha,
                                         folio::ArchiveKind::kSevenZip, folio::ArchiveKind::kTar,
                                         folio::ArchiveKind::kTarGz,    folio::ArchiveKind::kIso};

void CheckPathList(std::string_view bytes) {
  const folio::ArchiveBookNames book = folio::NamesInArchiveBookList(bytes);
  if (!book.error.empty()) {
    if (!book.names.empty()) folio::FailFuzzCheck("archive_book_fuzzer", "refused names given");
    if (book.error.find('\n') != std::string_view::npos)
      folio::FailFuzzCheck("archive_book_fuzzer", "the refusal is not one line");
    return;
  }
  const std::size_t paths =
      bytes.empty() ? 0
                    : static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0')) +
                          (bytes.back() != '\0' ? 1 : 0);
  if (book.names.size() != paths)
    folio::FailFuzzCheck("archive_book_fuzzer", "not one name for each path");
  for (const std::string& name : book.names) {
    if (!name.empty() && !folio::IsPlainName(name))
      folio::FailFuzzCheck("archive_book_fuzzer", "a name could reach outside the book");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const folio::ArchiveKind kind : kKinds) {
    const folio::ArchiveBook book = folio::ReadArchiveBookFromBytes(bytes, kind, kFuzzLimit);
    folio::CheckBookInMemory(book, kFuzzLimit, "archive_book_fuzzer",
                             "a refused archive gave files");
  }
  CheckPathList(bytes.substr(0, kPathListBytes));
  return 0;
}
