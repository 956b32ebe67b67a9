#pragma once

// What the web page calls in the program: the page unpacks a zip itself,
// and asks which of its entries make the book, as the desktop's archive
// reader chooses them.
extern "C" {

// `paths` holds `size` bytes: the zip's entry paths, each ended by a NUL.
// Returns 0 with `answer` holding, for each path in turn, its file's name in
// the book or an empty name, each ended by a NUL; 1 with `answer` holding
// the one-line reason there is no book (two books), ended by a NUL; -1 when
// the answer would not fit in `answer_size` bytes (twice `size` and 256
// more always do).
int folio_archive_book_names(const char* paths, int size, char* answer, int answer_size);
}
