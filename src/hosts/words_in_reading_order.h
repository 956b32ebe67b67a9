#pragma once

#include <string>
#include <vector>

#include "pc/display.h"

namespace folio {

// The words the display shows, a line each in reading order, as code page
// 437 bytes. Graphics mode: the lines drawn, then the line of a box open
// over them, then the label the menu's highlight is on. Text mode: the 25
// rows without their trailing blanks, the empty rows at the bottom left out.
std::vector<std::string> WordsOnScreen(const Display& display);

// The same lines in UTF-8, each ended by a LF: what a reader copies.
std::string WordsOnScreenUtf8(const Display& display);

}  // namespace folio
