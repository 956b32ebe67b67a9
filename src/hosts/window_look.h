#pragma once

namespace folio {

// The colours the window shows the picture in: the CGA's own on a colour
// monitor, or one phosphor's shades as a monochrome monitor showed them.
enum class Monitor { kColour, kGreen, kAmber, kWhite };

// How the picture is enlarged to fill the window's 4:3 area. kSmooth:
// whole multiples, then the rest of the way smoothed (soft at small
// windows). kSharp: whole multiples past the area, then reduced, so a
// pixel's edge is blended over at most one window pixel.
enum class Scaling { kSmooth, kSharp };

// How the window looks; shots, events and printed pages never depend on it.
struct WindowLook {
  Monitor monitor = Monitor::kColour;
  Scaling scaling = Scaling::kSmooth;
  bool full_screen = false;  // --fullscreen: the window starts in full screen
  friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

}  // namespace folio
