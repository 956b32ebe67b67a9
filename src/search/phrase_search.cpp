#include "search/phrase_search.h"

#include "search/scan_pages.h"
#include "search/search_dialog.h"
#include "search/search_session.h"

namespace folio {

void PhraseSearch(Viewer& viewer) {
  SearchSession session;
  for (;;) {
    SearchDialog(viewer, session);
    session.match_found = false;
    if (session.search_key == kEscKey) return;
    ScanPages(viewer, session);
    if (session.scan_page == kLastPage) session.search_exhausted = true;
  }
}

}  // namespace folio
