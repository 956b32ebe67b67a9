#pragma once

#include <SDL.h>

#include "hosts/window/key_translation.h"

namespace folio {

// A key-down event as the translator's KeyPress.
KeyPress ToKeyPress(const SDL_Keysym& keysym);

}  // namespace folio
