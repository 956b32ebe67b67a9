#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "books/book_shelf.h"
#include "pc/book_files.h"
#include "sessions/start_screen.h"

namespace folio {

// The state folder's shelf file as a book's files, written as a position is:
// the folder made for the reader alone when first written, the file
// replaced whole. With an empty `state_folder` nothing is kept.
std::unique_ptr<BookFiles> ShelfStore(const std::filesystem::path& state_folder);

// The books on the shelf in `store`; none when it holds no shelf.
std::vector<ShelfBook> LoadShelf(const BookFiles& store);

// Puts the book `chosen` opened first on the shelf in `store`, with the page
// its position (in `book`, its files) now holds. A book the shelf cannot
// keep, or a store that cannot be written, changes nothing: the shelf is a
// comfort, never a reason to stop.
void ShelveBook(BookFiles& store, const BookChoice& chosen, const BookFiles& book);

// The shelf's books as items of the start screen, each opened at its page.
std::vector<StartScreenItem> ShelfItems(const std::vector<ShelfBook>& shelf);

}  // namespace folio
