#pragma once

#include "pc/surface.h"
#include "pc/text_console.h"

namespace folio {

enum class VideoMode { kText, kGraphics };

// What the monitor shows: the mode picks the graphics surface or the text
// console. Hosts read it to present a window or to write shots.
struct Display {
  VideoMode mode = VideoMode::kText;
  Surface graphics;
  TextConsole text;
};

}  // namespace folio
