#pragma once

#include <string>

#include "page/page_memory.h"
#include "pc/pc.h"

namespace folio {

// The SEARCH command: asks for a phrase and shows, one by one, the pages
// that hold it. `search_phrase` is kept from one command to the next.
void PhraseSearch(std::string& search_phrase, PageMemory& page_memory, Pc& pc);

}  // namespace folio
