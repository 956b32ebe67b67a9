#pragma once

// What the archive and disk-image fuzzers check of a book read into memory:
// either a one-line refusal and no files, or files with plain names whose
// bytes together stay within the budget. A broken promise aborts, naming
// the fuzzer.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pc/book_files.h"

namespace folio {

[[noreturn]] inline void FailFuzzCheck(const char* fuzzer, const char* what) {
  std::fprintf(stderr, "%s: %s\n", fuzzer, what);
  std::abort();
}

// `Book` has `files` (name to bytes) and `error`; `refused` names what a
// refusal must leave empty ("a refused archive gave files").
template <typename Book>
void CheckBookInMemory(const Book& book, std::uint64_t limit, const char* fuzzer,
                       const char* refused) {
  if (!book.error.empty()) {
    if (!book.files.empty()) FailFuzzCheck(fuzzer, refused);
    if (book.error.find('\n') != std::string::npos)
      FailFuzzCheck(fuzzer, "the refusal is not one line");
    return;
  }
  std::uint64_t total = 0;
  for (const auto& [name, contents] : book.files) {
    if (!IsPlainName(name)) FailFuzzCheck(fuzzer, "a file name could reach outside the book");
    total += contents.size();
  }
  if (total > limit) FailFuzzCheck(fuzzer, "the files pass the limit");
}

}  // namespace folio
