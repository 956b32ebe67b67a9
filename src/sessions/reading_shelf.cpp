/*
 * Keeps the list of books read before. The shelf file lives in a store of book files that keeps
 * that one file in the state folder. ShelveBook loads the list, puts the chosen book on it and
 * rewrites it, and ShelfItems turns the list into labelled start screen items.
 */
#include "sessions/reading_shelf.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "book_format/book_pages.h"
#include "books/state_resume_files.h"
#include "pc/memory_book_files.h"
#include "shell/resume.h"

namespace folio {

namespace {

// The start of `text` or its end, with "..." for what is left out, in at
// most `width` characters.
std::string Shortened(const std::string& text, std::size_t width, bool keep_end) {
  if (text.size() <= width) return text;
  // Example: a 50-character text at width 35 keeps "..." and its last 32 characters, 35 in all.
  // Callers here pass widths of at least 3.
  if (keep_end) return "..." + text.substr(text.size() - (width - 3));
  return text.substr(0, width - 3) + "...";
}

}  // namespace

std::unique_ptr<BookFiles> ShelfStore(const std::filesystem::path& state_folder) {
  return std::make_unique<StateResumeFiles>(std::make_unique<MemoryBookFiles>(), state_folder,
                                            std::string(kShelfFileName));
}

std::vector<ShelfBook> LoadShelf(const BookFiles& store) {
  std::string bytes;
  // Any failed read, a missing file among them, gives an empty shelf rather than an error.
  if (store.ReadStart(kShelfFileName, bytes, kShelfFileLimit).code != 0) return {};
  return ParseShelf(bytes);
}

void ShelveBook(BookFiles& store, const BookChoice& chosen, const BookFiles& book) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(chosen.path, error);
  // A path that cannot be made absolute leaves the shelf as it was.
  if (error) return;
  // Page -1 means no known position, and it stays so when no resume position can be read.
  ShelfBook shelved{path.lexically_normal().string(), chosen.folder.value_or(""), -1};
  // The page RESUME would show: the position as read, within the book.
  if (const std::optional<int16_t> page = ReadResumePosition(book))
    shelved.page = std::clamp<int>(*page, 0, kLastPage);
  const std::vector<ShelfBook> before = LoadShelf(store);
  const std::vector<ShelfBook> after = PutOnShelf(before, shelved);
  // The file is rewritten only when the shelf changed; the write's result is not checked.
  if (after != before) store.ReplaceWhole(kShelfFileName, FormatShelf(after));
}

std::vector<StartScreenItem> ShelfItems(const std::vector<ShelfBook>& shelf) {
  constexpr std::size_t kLabelWidth = 70;
  std::vector<StartScreenItem> items;
  for (const ShelfBook& book : shelf) {
    const std::filesystem::path path(book.path);
    std::string name = path.filename().string();
    if (!book.folder.empty()) name += "/" + book.folder;
    name = Shortened(name, kLabelWidth / 2, false);
    if (book.page >= 0) name += ", page " + std::to_string(book.page);
    // The folder it is in fills the rest, its end kept, where names differ.
    const std::size_t room = kLabelWidth - std::min(kLabelWidth - 3, name.size() + 4);
    std::string label = name + "  in " + Shortened(path.parent_path().string(), room, true);
    BookChoice choice{path,
                      book.folder.empty() ? std::nullopt : std::optional<std::string>(book.folder),
                      book.page >= 0};
    items.push_back({std::move(label), std::move(choice)});
  }
  return items;
}

}  // namespace folio
