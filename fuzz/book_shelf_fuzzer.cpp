// Reads the fuzz input as a shelf file, which anyone may have edited, and
// checks what the shelf promises: no more than its books, each once, each
// one it could write; written out and read again, the same books; and
// putting a book on it keeps those promises with that book first.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "books/book_shelf.h"

namespace folio {
namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckShelf(const std::vector<ShelfBook>& shelf) {
  Check(shelf.size() <= kShelfBooks);
  for (std::size_t i = 0; i < shelf.size(); ++i) {
    Check(FitsOnShelf(shelf[i]));
    for (std::size_t j = 0; j < i; ++j)
      Check(shelf[i].path != shelf[j].path || shelf[i].folder != shelf[j].folder);
  }
  const std::string file = FormatShelf(shelf);
  Check(file.size() <= kShelfFileLimit);
  Check(ParseShelf(file) == shelf);
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace folio;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<ShelfBook> shelf = ParseShelf(bytes);
  CheckShelf(shelf);
  // The first line of the input as one more book read.
  const std::string_view line = bytes.substr(0, bytes.find('\n'));
  const ShelfBook book{"/" + std::string(line), std::string(line.substr(0, line.size() / 2)),
                       static_cast<int>(size % 100) - 1};
  const std::vector<ShelfBook> after = PutOnShelf(shelf, book);
  CheckShelf(after);
  if (FitsOnShelf(book)) Check(!after.empty() && after.front() == book);
  return 0;
}
