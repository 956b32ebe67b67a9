#pragma once

#include "pc/display.h"
#include "pc/events.h"

namespace folio {

// The one graphics mode folio uses: the CGA driver's 640x200, two colours.
inline constexpr int kCgaDriver = 1;
inline constexpr int kCgaHighResMode = 4;

// The graphics library's mode and palette control over the display.
class Video {
 public:
  Video(Display& display, EventLog& events);

  // Register the built-in CGA driver and stroked font from the program's
  // memory: the driver's number (0) or font's number (1), negative on failure.
  int RegisterBgiDriver();
  int RegisterBgiFont();

  // Enter graphics mode (driver 1 = CGA, mode 4 = 640x200): screen cleared,
  // every setting and the palette at their defaults.
  void InitGraph(int driver, int mode);
  void SetGraphMode(int mode);
  // Back to the 80x25 text screen, cleared, cursor at 1,1.
  void RestoreCrtMode();
  // Leave graphics for good (text mode comes back).
  void CloseGraph();
  // Palette entry 0 of the two-colour mode: lit pixels show in CGA colour c.
  void SetPalette(int index, int colour);

 private:
  Display& display_;
  EventLog& events_;
};

}  // namespace folio
