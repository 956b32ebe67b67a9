#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace folio {

// A book read before, as the start screen lists it.
struct ShelfBook {
  std::string path;    // the folder, archive or image, an absolute path
  std::string folder;  // of several books in an archive or image, the one read
  int page = -1;       // the page its position holds; -1 when there is none

  friend bool operator==(const ShelfBook&, const ShelfBook&) = default;
};

// The file in the state folder that holds the shelf.
inline constexpr std::string_view kShelfFileName = "shelf";
// The most books the shelf keeps, newest first.
inline constexpr std::size_t kShelfBooks = 8;
// The longest path and folder kept: what is longer is not shelved.
inline constexpr std::size_t kShelfPathLimit = 4096;
inline constexpr std::size_t kShelfFolderLimit = 1024;
// The most of the shelf file read: kShelfBooks of the longest lines fit.
inline constexpr std::size_t kShelfFileLimit = 48 * 1024;

// The books a shelf file holds, newest first: at most kShelfBooks, each
// once. The file is anyone's to edit: a line that is not one the shelf
// writes is passed over, and nothing past kShelfFileLimit is looked at.
std::vector<ShelfBook> ParseShelf(std::string_view bytes);

// The shelf file for `books`, which ParseShelf reads back as they are
// (books it could not keep are left out).
std::string FormatShelf(const std::vector<ShelfBook>& books);

// Whether the shelf can keep `book`: an absolute path and a folder within
// their limits, without control characters, a page from -1 to 32767.
bool FitsOnShelf(const ShelfBook& book);

// `shelf` with `book` put first, where it was before left out, and the
// oldest past kShelfBooks dropped; unchanged when it cannot be kept.
std::vector<ShelfBook> PutOnShelf(std::vector<ShelfBook> shelf, const ShelfBook& book);

}  // namespace folio
