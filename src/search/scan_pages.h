#pragma once

#include <string_view>

#include "page/page_memory.h"
#include "pc/pc.h"
#include "search/search_session.h"

namespace folio {

// Reads the page files from session.scan_page through the last page, with
// the progress figure on the dialog for each, and shows the first page that
// holds `phrase`. Without a hit it ends with scan_page on the last page.
void ScanPages(std::string_view phrase, SearchSession& session, PageMemory& page_memory, Pc& pc);

// Paints the page just found (session.scan_page) alone on the screen, waits
// for one key byte and moves session.scan_page on.
void ShowSearchHit(SearchSession& session, PageMemory& page_memory, Pc& pc);

}  // namespace folio
