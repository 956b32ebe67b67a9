/*
 * Asks SDL for the window's X11 handles, to learn whether a window manager runs on its screen and
 * to name the window for the desktop portal. On another subsystem, or when SDL gives no handles,
 * each function returns its default: true, or an empty name.
 */
#include "hosts/sdl/window_manager.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include <cstdio>
#include <string>

namespace folio {

bool HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem != SDL_SYSWM_X11) return true;
  ::Display* display = info.info.x11.display;
  // A window manager that follows the ICCCM owns the selection WM_Sn of
  // the screen it manages; one of the EWMH names its window on the root.
  const int screen = DefaultScreen(display);
  const std::string selection = "WM_S" + std::to_string(screen);
  if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None)
    return true;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  // With True, XInternAtom returns None for an atom nobody created, so no EWMH manager can have
  // set the property.
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int got = XGetWindowProperty(display, RootWindow(display, screen), check, 0, 1, False,
                                     XA_WINDOW, &type, &format, &items, &after, &data);
  // Only a single WINDOW-typed item counts; a missing or malformed property names no manager.
  const bool named = got == Success && type == XA_WINDOW && items == 1;
  if (data != nullptr) XFree(data);
  return named;
#else
  return true;
#endif
}

std::string PortalParentWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return {};
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem != SDL_SYSWM_X11) return {};
  // Two hex digits per byte plus the terminator fit any unsigned long, so 0x1a00004 prints whole
  // as "1a00004".
  char hex[2 * sizeof(unsigned long) + 1];
  std::snprintf(hex, sizeof hex, "%lx", static_cast<unsigned long>(info.info.x11.window));
  return std::string("x11:") + hex;
#else
  return {};
#endif
}

}  // namespace folio
