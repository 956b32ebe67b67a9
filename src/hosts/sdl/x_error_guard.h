#pragma once

namespace folio {

// SDL wakes a waiting window by sending it an X event over a second
// connection; when the key that ends the run is that wakeup's cause, the
// server may see the window destroyed (on the first connection) before the
// event arrives, and Xlib's default handler then ends the process with
// status 1 on closing. An event sent to a window that is gone is harmless:
// this handler passes over that error and leaves every other to Xlib's
// default. Harmless where the display is not X11.
void IgnoreEventsToVanishedWindows();

}  // namespace folio
