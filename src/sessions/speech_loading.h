#pragma once

#include <ostream>

#include "hosts/window_speech.h"
#include "pc/module_loader.h"

namespace folio {

// How the window reads the screen aloud: from the start when `speak`
// (--speak), else once the reader asks for it; through the speech module
// that `modules` loads only then. When the module or the speech service
// cannot be had, one line on `err` says so and nothing else changes.
WindowSpeech WindowSpeechSetup(bool speak, ModuleLoader& modules, std::ostream& err);

}  // namespace folio
