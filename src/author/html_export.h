#pragma once

#include <string>
#include <vector>

#include "printing/book_document.h"

namespace folio {

// A file of the export: its name in the folder and its bytes.
struct ExportFile {
  std::string name;
  std::string bytes;
};

// The book as a folder of web pages that need nothing from outside it: a
// page a part ("12.html"; the index is "index.html", the folder's first
// page), each with its heading, its picture as a PNG of the screen
// ("12.png", exactly the screen's 640x200 pixels) shown at the 4:3 shape of
// a monitor with sharp pixels, its lines as text (links where they have
// them), and links to the previous and next page, the index and help. The
// viewer's keys work: Down and N (and P) the next page, Up and B the one
// before, H and F1 help, G the index; Esc, Enter or Q leave a chart for
// the index and help for the page before. Without an index part,
// "index.html" lists the parts. Empty when a picture cannot be encoded.
std::vector<ExportFile> HtmlFiles(const BookDocument& book);

}  // namespace folio
