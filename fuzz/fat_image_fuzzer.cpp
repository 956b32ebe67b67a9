// Reads the fuzz input as a FAT disk image, through the same reader and
// limits as a book opened from disk but with a small budget, and checks what
// comes back: either a one-line refusal and no files, or files with plain
// names whose bytes together stay within the budget.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/book_files.h"
#include "platform/disk_image_book.h"

namespace folio {
namespace {

// Small enough that inputs reach the limit often.
constexpr std::uint64_t kFuzzLimit = 1 << 20;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fat_image_fuzzer: %s\n", what);
  std::abort();
}

void Check(std::string_view bytes) {
  const DiskImageBook book = ReadDiskImageBookFromBytes(bytes, kFuzzLimit);
  if (!book.error.empty()) {
    if (!book.files.empty()) Fail("a refused image gave files");
    if (book.error.find('\n') != std::string::npos) Fail("the refusal is not one line");
    return;
  }
  std::uint64_t total = 0;
  for (const auto& [name, contents] : book.files) {
    if (!IsPlainName(name)) Fail("a file name could reach outside the book");
    total += contents.size();
  }
  if (total > kFuzzLimit) Fail("the files pass the limit");
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  folio::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
