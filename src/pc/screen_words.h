#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace folio {

// The words on the graphics screen, kept beside its pixels as code page 437
// bytes: everything folio shows is drawn, so a host that copies or speaks
// the screen needs them from the viewer that drew them.
struct ScreenWords {
  // Lines drawn by the text commands of a page, help or the index, in the
  // order drawn, each without its trailing blanks.
  std::vector<std::string> drawn;
  // The line of a box open over the screen: the search dialog's prompt and
  // what is typed, the colour picker's instructions.
  std::string dialog;
  // The label of the menu button the highlight is on; empty without a bar.
  std::string selected_button;
  // How often the screen has been cleared: a screen painted again is a new
  // screen even when it shows the same words.
  uint32_t clears = 0;

  void Clear() {
    drawn.clear();
    dialog.clear();
    selected_button.clear();
    ++clears;
  }
  // Keeps a drawn line unless it shows nothing but blanks.
  void AddDrawn(std::string_view line);
};

}  // namespace folio
