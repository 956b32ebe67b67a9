#pragma once

#include "pc/pc.h"

namespace folio {

// The ORDER command: asks whether the printer is ready and, on Y, for the
// reader's address, then prints the order form. Returns in graphics mode.
void PrintOrderForm(Pc& pc);

}  // namespace folio
