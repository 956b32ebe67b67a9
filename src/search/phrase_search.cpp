/*
 * Alternates the search dialog and a page scan on one session until Esc.
 */
#include "search/phrase_search.h"

#include "book_format/book_pages.h"
#include "search/scan_pages.h"
#include "search/search_dialog.h"
#include "search/search_session.h"

namespace folio {

void PhraseSearch(std::string& search_phrase, PageMemory& page_memory, Pc& pc) {
  SearchSession session;
  for (;;) {
    SearchDialog(search_phrase, session, pc.display.graphics, pc.keyboard);
    // Cleared on each pass so the scan reports only its own match.
    session.match_found = false;
    if (session.search_key == kEscKey) return;
    ScanPages(search_phrase, session, page_memory, pc);
    // The next dialog sees that the pages are used up.
    if (session.scan_page == kLastPage) session.search_exhausted = true;
  }
}

}  // namespace folio
