#pragma once

#include "shell/state.h"

namespace folio {

// Records the current page in "resume", leaves graphics mode and ends the
// program (throws QuitExit).
[[noreturn]] void Quit(Viewer& viewer);

// Writes the current page to "resume" in the resume file's format; the file
// ends holding either its old contents or the new ones. The DOS error code,
// 0 on success.
int RecordResumePosition(Viewer& viewer);

// The RESUME command: current_page from "resume" (unclamped); unchanged when
// the file cannot be opened.
void ReadResumePosition(Viewer& viewer);

}  // namespace folio
