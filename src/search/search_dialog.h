#pragma once

#include "search/search_session.h"

namespace folio {

// Draws the search screen and reads the reader's entry into input_line.
// Ends with session.search_key Enter or Esc; a non-empty entry ended with
// Enter becomes the new phrase, searched from page 0.
void SearchDialog(Viewer& viewer, SearchSession& session);

}  // namespace folio
