#include "shell/colour_picker.h"

#include <cstdint>

#include "platform/key.h"

namespace folio {

namespace {

constexpr int16_t kColourCount = 16;

void DrawPickerBox(Surface& screen) {
  screen.SetFillStyle(kSolidFill, 0);
  screen.Bar(93, 86, 547, 114);
  screen.SetLineStyle(kSolidLine, 0, kThickWidth);
  screen.Rectangle(93, 86, 547, 114);
  screen.SetLineStyle(kSolidLine, 0, kNormWidth);
  screen.OutTextXY(98, 91, "     Use the up or down arrow keys to change color,");
  screen.OutTextXY(98, 101, "              press <Enter> when done.");
}

}  // namespace

void PickColour(Viewer& viewer) {
  State& state = viewer.state;
  Pc& pc = viewer.pc;
  state.command_key = 0;
  // The box stays up when we return: the dispatch repaints the whole page.
  DrawPickerBox(pc.display.graphics);
  while (state.command_key != kEnterKey && state.command_key != kEscKey) {
    state.command_key = pc.keyboard.ReadKey();
    if (state.command_key == kExtendedKey) state.command_key = pc.keyboard.ReadKey();
    // The scan code takes the place of the 0, so the typed capitals "H" and
    // "P" count as Up and Down; lower case does not.
    if (state.command_key == kUpScan) --state.colour_choice;
    if (state.command_key == kDownScan) ++state.colour_choice;
    if (state.colour_choice < 0) state.colour_choice = kColourCount - 1;
    if (state.colour_choice >= kColourCount) state.colour_choice = 0;
    // Applied after every key, unchanged colour and the closing key included,
    // so a palette reset by a return to graphics mode takes the choice again.
    pc.video.SetPalette(0, state.colour_choice);
  }
}

}  // namespace folio
