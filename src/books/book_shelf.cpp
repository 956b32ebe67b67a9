/*
 * Reads and writes the shelf file: a header line, then one line per book with page, tab, folder,
 * tab, path. ParseShelf, FormatShelf and PutOnShelf each filter through FitsOnShelf and keep at
 * most kShelfBooks. A book is told apart by its path and folder together; its page is not part of
 * that.
 */
#include "books/book_shelf.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace folio {

namespace {

// The first line, so that a later form of the file can be told apart.
constexpr std::string_view kHeader = "folio shelf 1";
constexpr int kHighestPage = 32767;

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Tab and newline are control characters, so a path or folder that fits can never hold a
    // field's or line's separator, and the format needs no escaping.
    return byte < 32 || byte == 127;
  });
}

// "-" for no page, or the page in decimal without leading zeros.
bool ParsePage(std::string_view text, int& page) {
  if (text == "-") {
    page = -1;
    return true;
  }
  // At most five digits cannot overflow an int, and a leading zero is refused so that each page
  // has one spelling, "0" itself allowed.
  if (text.empty() || text.size() > 5 || (text.size() > 1 && text.front() == '0')) return false;
  // Digits only: from_chars would take a sign.
  if (text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
  // Five digits can still pass the range: "99999" is digits only but is refused as above 32767.
  return error == std::errc() && end == text.data() + text.size() && page <= kHighestPage;
}

// The text up to the next tab, taken off `line`; false when there is none.
bool TakeField(std::string_view& line, std::string_view& field) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return false;
  field = line.substr(0, tab);
  line.remove_prefix(tab + 1);
  return true;
}

}  // namespace

bool FitsOnShelf(const ShelfBook& book) {
  return !book.path.empty() && book.path.front() == '/' && book.path.size() <= kShelfPathLimit &&
         book.folder.size() <= kShelfFolderLimit && !HasControlCharacter(book.path) &&
         !HasControlCharacter(book.folder) && book.page >= -1 && book.page <= kHighestPage;
}

std::vector<ShelfBook> ParseShelf(std::string_view bytes) {
  std::vector<ShelfBook> books;
  // Cutting at the limit may split a line, which the check for a missing newline then drops.
  bytes = bytes.substr(0, kShelfFileLimit);
  bool first = true;
  while (!bytes.empty() && books.size() < kShelfBooks) {
    const std::size_t end = bytes.find('\n');
    // A last line without its end may have been cut short.
    if (end == std::string_view::npos) break;
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    // Only the first line is checked against the header; any other first line ends parsing with no
    // books.
    if (std::exchange(first, false)) {
      if (line != kHeader) break;
      continue;
    }
    std::string_view page;
    std::string_view folder;
    ShelfBook book;
    if (!TakeField(line, page) || !TakeField(line, folder) || !ParsePage(page, book.page)) continue;
    book.folder = folder;
    book.path = line;
    // The first line for a path and folder is kept, since lines are newest first.
    const bool again = std::any_of(books.begin(), books.end(), [&](const ShelfBook& kept) {
      return kept.path == book.path && kept.folder == book.folder;
    });
    if (!FitsOnShelf(book) || again) continue;
    books.push_back(std::move(book));
  }
  return books;
}

std::string FormatShelf(const std::vector<ShelfBook>& books) {
  std::string bytes(kHeader);
  bytes += '\n';
  std::size_t kept = 0;
  for (const ShelfBook& book : books) {
    if (kept == kShelfBooks) break;
    if (!FitsOnShelf(book)) continue;
    // A page of -1 is written as "-", which ParsePage reads back as -1.
    bytes += book.page < 0 ? std::string("-") : std::to_string(book.page);
    bytes += '\t';
    bytes += book.folder;
    bytes += '\t';
    bytes += book.path;
    bytes += '\n';
    ++kept;
  }
  return bytes;
}

std::vector<ShelfBook> PutOnShelf(std::vector<ShelfBook> shelf, const ShelfBook& book) {
  if (!FitsOnShelf(book)) return shelf;
  std::erase_if(shelf, [&](const ShelfBook& kept) {
    return kept.path == book.path && kept.folder == book.folder;
  });
  // The book goes first as newest, and the resize drops the oldest past kShelfBooks.
  shelf.insert(shelf.begin(), book);
  if (shelf.size() > kShelfBooks) shelf.resize(kShelfBooks);
  return shelf;
}

}  // namespace folio
