#pragma once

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
  // The search dialog's line while it is open: its prompt and what is typed.
  std::string dialog;
  // The label of the menu button the highlight is on; empty without a bar.
  std::string selected_button;

  void Clear() {
    drawn.clear();
    dialog.clear();
    selected_button.clear();
  }
  // Keeps a drawn line unless it shows nothing but blanks.
  void AddDrawn(std::string_view line);
};

}  // namespace folio
