#pragma once

#include "check/book_text.h"

namespace folio {

// A chart's lines beyond what the chart viewer holds (its bytes and line
// lengths are looked at when its text is read).
void CheckChart(const BookText& text, Findings& findings);

}  // namespace folio
