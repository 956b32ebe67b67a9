#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing::menu_screens {

// The test book in a fresh folder, and headless runs of folio over it with
// their shots in another.
class BookRun {
 public:
  BookRun() { WriteTestBook(book.Path()); }

  RunResult Run(std::string_view keys, const std::vector<std::string>& extra = {}) const {
    return HeadlessRun{
        .book = book.Path(), .keys = std::string(keys), .shots = ShotsDir(), .extra = extra}
        .Run();
  }

  std::filesystem::path ShotsDir() const { return shots / "shots"; }
  PngShot Shot(int key_number) const {
    return ReadPngShot(ShotPath(ShotsDir(), key_number, "png"));
  }
  bool HasFinalShot(std::string_view extension) const {
    return std::filesystem::exists(ShotsDir() / ("final." + std::string(extension)));
  }
  PngShot FinalShot() const { return ReadPngShot(ShotsDir() / "final.png"); }

  TempDir book;
  TempDir shots;
};

// The keys that page forward from page 0 to `page`.
inline std::string KeysToPage(int page) { return std::string(static_cast<std::size_t>(page), 'N'); }

// The menu button (1..8) whose highlight bar is lit, 0 when none is: a
// highlighted cell is mostly lit, a plain one only where its label is.
inline int HighlightedButton(const PngShot& shot) {
  int found = 0;
  for (int button = 1; button <= 8; ++button) {
    const int left = 2 + 80 * (button - 1);
    const int right = button == 8 ? 637 : left + 76;
    const int area = (right - left + 1) * 9;
    if (2 * shot.CountLit(left, 189, right, 197) > area) {
      if (found != 0) return 0;  // two at once is no highlight
      found = button;
    }
  }
  return found;
}

// The search dialog fills the screen with its double frame.
inline bool ShowsSearchDialog(const PngShot& shot) {
  return shot.At(0, 100) != 0 && shot.At(5, 100) != 0 && shot.At(634, 100) != 0 &&
         shot.At(320, 3) != 0;
}

// The colour picker's box stands over the middle of the page.
inline bool ShowsColourPicker(const PngShot& shot) {
  return shot.CountLit(93, 86, 93, 114) == 29 && shot.CountLit(547, 86, 547, 114) == 29;
}

}  // namespace folio::testing::menu_screens
