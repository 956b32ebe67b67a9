// Reads the fuzz input as an archive, through the same reader and limits as
// a book opened from disk but with a small budget, and checks what comes
// back: either a one-line refusal and no files, or files with plain names
// whose bytes together stay within the budget.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "book_in_memory_check.h"
#include "books/archive/archive_reader.h"

namespace {

// Small enough that inputs reach the limit often.
constexpr std::uint64_t kFuzzLimit = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const folio::ArchiveBook book = folio::ReadArchiveBookFromBytes(bytes, kFuzzLimit);
  folio::CheckBookInMemory(book, kFuzzLimit, "archive_book_fuzzer", "a refused archive gave files");
  return 0;
}
