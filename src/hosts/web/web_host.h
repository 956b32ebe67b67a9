#pragma once

#include <memory>

#include "pc/host.h"

namespace folio {

// The host of a run in a web page: the picture in the page's canvas, the
// browser's keyboard translated as the window's is, the speaker through
// WebAudio, and waits that hand the browser back its thread.
std::unique_ptr<Host> MakeWebHost();

}  // namespace folio
