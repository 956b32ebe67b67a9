#pragma once

#include "search/search_session.h"

namespace folio {

// Reads the page files from session.scan_page through the last page, with
// the progress figure on the dialog for each, and shows the first page that
// holds the search phrase. Without a hit it ends with scan_page on the last
// page.
void ScanPages(Viewer& viewer, SearchSession& session);

// Paints the page just found (file_name) alone on the screen, waits for one
// key byte and moves session.scan_page on.
void ShowSearchHit(Viewer& viewer, SearchSession& session);

}  // namespace folio
