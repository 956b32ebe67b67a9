/*
 * Answers the page's question of which of a zip's entries make the book. The names, or the
 * one-line error, are packed into the caller's buffer as strings that each end with a NUL.
 */
#include "hosts/web/archive_book_call.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <string>
#include <string_view>

#include "books/archive_book.h"

extern "C" EMSCRIPTEN_KEEPALIVE int folio_archive_book_names(const char* paths, int size,
                                                             char* answer, int answer_size) {
  if (size < 0 || answer_size <= 0) return -1;
  const folio::ArchiveBookNames book =
      folio::NamesInArchiveBookList(std::string_view(paths, static_cast<std::size_t>(size)));
  std::string text;
  if (book.error.empty()) {
    for (const std::string& name : book.names) text.append(name).push_back('\0');
  } else {
    text = book.error + '\0';
  }
  // The answer is written only when it fits whole. A buffer too small gets nothing and -1, never a
  // cut-off list.
  if (text.size() > static_cast<std::size_t>(answer_size)) return -1;
  std::memcpy(answer, text.data(), text.size());
  return book.error.empty() ? 0 : 1;
}
