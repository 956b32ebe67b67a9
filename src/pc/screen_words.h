#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace folio {

// The words on the graphics screen, kept beside its pixels as code page 437
// bytes: everything folio shows is drawn, so a host that copies or speaks
// the screen needs them from the viewer that drew them.
struct ScreenWords {
  // Where a kept line that a text block drew stands: its first character's
  // cell has its top-left corner at (x, y) and each next one is `pitch`
  // pixels to the right, so a host can tell which line is under a point.
  struct GridLine {
    std::size_t line = 0;  // its place in `drawn`
    int16_t x = 0;
    int16_t y = 0;
    int16_t pitch = 8;
  };

  // A page script may draw millions of lines onto one screen, each over the
  // one before: its words are kept for this many lines, far more than a
  // screen of 25 rows of 80 characters can show even written over several
  // times, so that what the words cost stays bounded whatever the page.
  static constexpr std::size_t kMostPageLines = 4096;
  // The viewer's own boxes and messages drawn over such a page still find
  // room for their lines.
  static constexpr std::size_t kMostLines = kMostPageLines + 256;

  // Lines drawn by the text commands of a page, help or the index, in the
  // order drawn, each without its trailing blanks.
  std::vector<std::string> drawn;
  // The line of a box open over the screen: the search dialog's prompt and
  // what is typed, the colour picker's instructions.
  std::string dialog;
  // The label of the menu button the highlight is on; empty without a bar.
  std::string selected_button;
  // The lines of `drawn` that text blocks drew on their grid, in order.
  std::vector<GridLine> grid_lines;
  // How often the screen has been cleared: a screen painted again is a new
  // screen even when it shows the same words.
  uint32_t clears = 0;

  void Clear() {
    drawn.clear();
    grid_lines.clear();
    dialog.clear();
    selected_button.clear();
    ++clears;
  }
  // Keeps a line the viewer itself draws unless it shows nothing but blanks
  // (or kMostLines are kept).
  void AddDrawn(std::string_view line);
  // The same for a line a page script draws, kept while fewer than
  // kMostPageLines are; its place in `drawn` when kept.
  std::optional<std::size_t> AddPageLine(std::string_view line);
  // The same for a line of a text block, starting at (x, y) on its grid.
  std::optional<std::size_t> AddGridLine(std::string_view line, int16_t x, int16_t y,
                                         int16_t pitch);
};

}  // namespace folio
