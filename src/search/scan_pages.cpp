#include "search/scan_pages.h"

#include <string>

#include "book_format/book_pages.h"
#include "page/paint_page.h"
#include "search/phrase_match.h"
#include "search/progress_figure.h"

namespace folio {

namespace {

// Whether any line of the page file holds the phrase. Each line is read as
// the viewer reads text, at most 80 characters of it; the file is closed
// again when this returns.
bool PageFileHoldsPhrase(std::string_view page_file, std::string_view phrase,
                         const BookFiles& files) {
  TextReader scan_file = files.OpenText(page_file, "page file");
  std::string line;
  while (!scan_file.Eof()) {
    scan_file.ReadLine(line);
    if (LineHoldsPhrase(line, phrase)) return true;
  }
  return false;
}

}  // namespace

void ScanPages(std::string_view phrase, SearchSession& session, PageMemory& page_memory, Pc& pc) {
  for (int16_t page = session.scan_page;; ++page) {
    session.scan_page = page;
    DrawProgressFigure(pc.display.graphics, page);
    session.match_found = PageFileHoldsPhrase(PageFileName(page), phrase, pc.files);
    if (session.match_found) {
      ShowSearchHit(session, page_memory, pc);
      return;
    }
    if (page >= kLastPage) return;
  }
}

void ShowSearchHit(SearchSession& session, PageMemory& page_memory, Pc& pc) {
  pc.display.graphics.ClearDevice();
  PaintPage(PageFileName(session.scan_page), pc.display.graphics, pc.speaker, pc.files,
            page_memory);
  // One byte only: an extended key leaves its scan code for the dialog.
  pc.keyboard.ReadKey();
  if (session.scan_page < kLastPage) ++session.scan_page;
  if (session.scan_page == kLastPage) session.search_exhausted = true;
}

}  // namespace folio
