#pragma once

#include <string>

#include "pc/keyboard.h"
#include "pc/surface.h"
#include "search/search_session.h"

namespace folio {

// Draws the search screen and reads the reader's entry. Ends with
// session.search_key Enter or Esc; a non-empty entry ended with Enter
// becomes the new `search_phrase`, searched from page 0.
void SearchDialog(std::string& search_phrase, SearchSession& session, Surface& screen,
                  Keyboard& keyboard);

}  // namespace folio
