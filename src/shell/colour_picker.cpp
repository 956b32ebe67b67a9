#include "shell/colour_picker.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "pc/key.h"

namespace folio {

namespace {

constexpr int16_t kColourCount = 16;

constexpr std::string_view kInstructions[] = {
    "     Use the up or down arrow keys to change color,",
    "              press <Enter> when done.",
};

void DrawPickerBox(Surface& screen) {
  screen.SetFillStyle(kSolidFill, 0);
  screen.Bar(93, 86, 547, 114);
  screen.SetLineStyle(kSolidLine, 0, kThickWidth);
  screen.Rectangle(93, 86, 547, 114);
  screen.SetLineStyle(kSolidLine, 0, kNormWidth);
  screen.OutTextXY(98, 91, kInstructions[0]);
  screen.OutTextXY(98, 101, kInstructions[1]);
  // The box's words as one line, over the page's until it is painted again.
  std::string& dialog = screen.Words().dialog;
  dialog.clear();
  for (std::string_view line : kInstructions) {
    if (!dialog.empty()) dialog += ' ';
    dialog += line.substr(line.find_first_not_of(' '));
  }
}

}  // namespace

int16_t PickColour(int16_t colour_choice, Surface& screen, Keyboard& keyboard, Video& video) {
  // The box stays up when we return: the dispatch repaints the whole page.
  DrawPickerBox(screen);
  uint8_t key = 0;
  while (key != kEnterKey && key != kEscKey) {
    key = keyboard.ReadKey();
    if (key == kExtendedKey) key = keyboard.ReadKey();
    // The scan code takes the place of the 0, so the typed capitals "H" and
    // "P" count as Up and Down; lower case does not.
    if (key == kUpScan) --colour_choice;
    if (key == kDownScan) ++colour_choice;
    if (colour_choice < 0) colour_choice = kColourCount - 1;
    if (colour_choice >= kColourCount) colour_choice = 0;
    // Applied after every key, unchanged colour and the closing key included,
    // so a palette reset by a return to graphics mode takes the choice again.
    video.SetPalette(0, colour_choice);
  }
  return colour_choice;
}

}  // namespace folio
