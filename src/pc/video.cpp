#include "pc/video.h"

#include "pc/fonts.h"

namespace folio {

namespace {

constexpr int kCgaDriverNumber = 0;
constexpr int kTriplexFontNumber = 1;
constexpr int kInvalidFont = -13;  // the graphics library's grInvalidFont
constexpr int kHighestCgaColour = 15;

}  // namespace

Video::Video(Display& display, EventLog& events) : display_(display), events_(events) {}

// The driver is the surface code itself, always there.
int Video::RegisterBgiDriver() { return kCgaDriverNumber; }

// The font's tables are generated at build time; a build whose font came
// out empty is refused, as the library refuses a damaged font.
int Video::RegisterBgiFont() {
  const StrokeGlyph* capital = TriplexGlyph('H');
  return capital != nullptr && capital->count > 0 ? kTriplexFontNumber : kInvalidFont;
}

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
