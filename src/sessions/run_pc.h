#pragma once

#include "pc/book_files.h"
#include "pc/host.h"
#include "pc/pc.h"
#include "pc/printer.h"
#include "pc/text_output.h"

namespace folio {

// Runs the viewer on a PC made of these doors until it ends, and returns the
// exit status for that ending. Run-time error reports go to `out` (the DOS
// console was standard output) and to the host; folio's own one-line
// messages go to `err`.
int RunPc(Host& host, BookFiles& files, Printer& printer, const PcSetup& setup, TextOutput& out,
          TextOutput& err);

}  // namespace folio
