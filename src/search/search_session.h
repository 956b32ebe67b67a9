#pragma once

#include <cstdint>

#include "pc/key.h"

namespace folio {

// What one SEARCH command works with while it runs. Only the phrase (in
// State) is kept from one command to the next; all of this starts afresh.
struct SearchSession {
  int16_t scan_page = 0;          // where the next scan begins; while scanning, the page read
  bool search_exhausted = false;  // the dialog shows "NO MATCH FOUND"
  bool match_found = false;
  uint8_t search_key = kNoKey;  // the key byte last read by the dialog
};

}  // namespace folio
