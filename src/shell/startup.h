#pragma once

#include "pc/pc.h"

namespace folio {

// Program start: registers the driver and font, enters graphics mode, sets
// the starting state and runs the menu loop. Ends only by throwing a
// ProgramExit.
[[noreturn]] void RunViewer(Pc& pc);

}  // namespace folio
