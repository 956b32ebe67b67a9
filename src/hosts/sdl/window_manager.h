#pragma once

#include <SDL.h>

#include <string>

namespace folio {

// Whether a window manager looks after the screen `window` is on, one that
// would carry out a request for full screen. On an X display with none (a
// bare server, a kiosk) such a request changes only what SDL believes of
// the window's size. True where it cannot be told (Wayland, say), where a
// compositor always manages windows.
bool HasWindowManager(SDL_Window* window);

// `window` as the desktop portal names a dialog's parent ("x11:1a00004");
// empty where it cannot be named (the portal then places the dialog as it
// likes).
std::string PortalParentWindow(SDL_Window* window);

}  // namespace folio
