#include "platform/video.h"

namespace folio {

namespace {

constexpr int kCgaDriverNumber = 0;
constexpr int kTriplexFontNumber = 1;
constexpr int kHighestCgaColour = 15;

}  // namespace

Video::Video(Display& display, EventLog& events) : display_(display), events_(events) {}

// The driver and the font are compiled into folio, so registering them
// always succeeds; the caller still handles a failure as the library allows.
int Video::RegisterBgiDriver() { return kCgaDriverNumber; }

int Video::RegisterBgiFont() { return kTriplexFontNumber; }

void Video::InitGraph(int /*driver*/, int mode) { SetGraphMode(mode); }

void Video::SetGraphMode(int /*mode*/) {
  // The only graphics mode folio has is CGA 640x200 (mode 4).
  display_.mode = VideoMode::kGraphics;
  display_.graphics.Reset();
  events_.Mode(VideoMode::kGraphics);
}

void Video::RestoreCrtMode() {
  display_.mode = VideoMode::kText;
  display_.text.ClrScr();
  events_.Mode(VideoMode::kText);
}

void Video::CloseGraph() {
  // Setting the text mode clears the text screen, as RestoreCrtMode does.
  RestoreCrtMode();
}

void Video::SetPalette(int index, int colour) {
  // Only entry 0 (the colour-select register) means anything in this mode.
  if (index != 0 || colour < 0 || colour > kHighestCgaColour) return;
  display_.graphics.SetPalette(colour);
  events_.Palette(colour);
}

}  // namespace folio
