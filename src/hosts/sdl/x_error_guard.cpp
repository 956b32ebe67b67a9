#include "hosts/sdl/x_error_guard.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace folio {

namespace {

int PassOverEventsToVanishedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  // Xlib's error callback carries no context: rather than keep the previous
  // handler in a global, restoring the default hands it back.
  const XErrorHandler mine = XSetErrorHandler(nullptr);
  const XErrorHandler fallback = XSetErrorHandler(mine);
  return fallback(display, error);
}

}  // namespace

void IgnoreEventsToVanishedWindows() { XSetErrorHandler(&PassOverEventsToVanishedWindows); }

}  // namespace folio
