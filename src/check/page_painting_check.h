#pragma once

#include <vector>

#include "check/book_text.h"
#include "check/page_check.h"

namespace folio {

// Paints the page in memory piece by piece, as the viewer would, and reports
// what shows only in the picture: a flood fill that would pour over more
// than half of the screen or that paints nothing, drawing under the menu bar,
// big text that runs off the screen.
void CheckPagePainting(const BookText& text, PageKind kind,
                       const std::vector<PageSegment>& segments, Findings& findings);

}  // namespace folio
