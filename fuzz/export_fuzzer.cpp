// Exports a book whose first page, index and charts are the fuzz input, as
// folio export lays it out, and holds the export to what it promises: every
// link and chapter leads to a part of the document, titles carry no blanks
// at their ends, and the web pages show the words as text, never as markup.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "author/exported_book.h"
#include "author/html_export.h"
#include "author/rendered_pages.h"
#include "pc/memory_book_files.h"
#include "pc/runtime_error.h"

namespace folio {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "export_fuzzer: %s\n", what);
  std::abort();
}

void CheckDocument(const BookDocument& book) {
  for (const DocumentPart& part : book.parts) {
    for (const DocumentLine& line : part.lines) {
      if (!line.link.empty() && book.Find(line.link) == nullptr)
        Fail("a line links to no part of the document");
    }
  }
  for (const DocumentChapter& chapter : book.chapters) {
    if (book.Find(chapter.anchor) == nullptr) Fail("a chapter leads to no part");
    if (chapter.title.empty() || chapter.title.front() == ' ' || chapter.title.back() == ' ')
      Fail("a chapter's title is empty or has blanks at its ends");
  }
}

// Between <pre> and </pre> the only markup is the links the export makes.
void CheckPage(std::string_view html) {
  const std::size_t start = html.find("<pre>");
  const std::size_t end = html.find("</pre>");
  if (start == std::string_view::npos || end == std::string_view::npos || end < start)
    Fail("a web page has no text");
  std::string_view text = html.substr(start + 5, end - start - 5);
  while (!text.empty()) {
    const std::size_t open = text.find('<');
    if (open == std::string_view::npos) break;
    text.remove_prefix(open);
    if (text.starts_with("</a>")) {
      text.remove_prefix(4);
    } else if (text.starts_with("<a href=\"")) {
      const std::size_t close = text.find("\">");
      if (close == std::string_view::npos) Fail("a link is not closed");
      text.remove_prefix(close + 2);
    } else {
      Fail("the words show as markup");
    }
  }
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace folio;
  const std::string input(reinterpret_cast<const char*>(data), size);
  MemoryBookFiles files(
      std::map<std::string, std::string, std::less<>>{
          {"0", input}, {"goto", input}, {"help", "te   10/10\r\nHELP\r\n~\r\n"}, {"parts", input}},
      "fuzz/");
  BookDocument book;
  try {
    book = ExportedBook(files, "fuzz", BookPictures(files));
  } catch (const RunTimeError&) {
    return 0;  // a page that ends in a run-time error is refused whole
  }
  CheckDocument(book);
  for (const ExportFile& file : HtmlFiles(book)) {
    if (file.name.ends_with(".html")) CheckPage(file.bytes);
  }
  return 0;
}
