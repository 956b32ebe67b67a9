#pragma once

// What the SEARCH command's screens look like, for the search tests that
// drive the real binary: reference renderings drawn with a Surface, the
// pixel comparisons against PNG shots, and small books with phrases placed
// on chosen pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "pc/surface.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing::search_screens {

struct Box {
  int x1, y1, x2, y2;
};

// The dialog as the reader sees it: eleven placed texts and five frames.
struct PlacedText {
  int x, y;
  std::string_view text;
};
inline constexpr std::array<PlacedText, 11> kDialogTexts{{
    {124, 96, "SEARCH FOR: "},
    {149, 43, "Type a word or phrase and press <Enter>."},
    {149, 52, "The computer will take you to the first"},
    {149, 61, "screen containing an exact match."},
    {87, 136, "Press <Esc> to"},
    {87, 145, "return  to the"},
    {87, 154, "main  program."},
    {410, 132, "Just press  <Enter>"},
    {410, 141, "to see more screens"},
    {410, 150, "containing the same"},
    {410, 159, "word or phrase."},
}};
inline constexpr std::array<Box, 5> kDialogFrames{{
    {0, 0, 639, 199},
    {5, 3, 634, 196},
    {120, 94, 519, 106},
    {383, 126, 590, 175},
    {50, 126, 250, 175},
}};
inline constexpr Box kNoMatchFrame{250, 72, 387, 87};
inline constexpr Box kMenuBar{0, 187, 639, 199};
inline constexpr int kEntryX = 232;
inline constexpr int kEntryY = 96;

inline Surface BlankScreen() {
  Surface screen;
  screen.Reset();
  screen.ClearDevice();
  screen.SetFillStyle(kSolidFill, 0);
  screen.SetColor(1);
  return screen;
}

// The dialog as it is first drawn: `entry` is what shows after
// "SEARCH FOR: " (the last phrase, or the entry typed so far).
inline Surface ExpectedDialog(bool no_match_box, std::string_view entry) {
  Surface screen = BlankScreen();
  for (const Box& frame : kDialogFrames) {
    screen.Rectangle(frame.x1, frame.y1, frame.x2, frame.y2);
  }
  for (const PlacedText& text : kDialogTexts) {
    screen.OutTextXY(text.x, text.y, text.text);
  }
  screen.OutTextXY(kEntryX, kEntryY, entry);
  screen.SetTextStyle(kDefaultFont, kHorizDir, 2);
  screen.OutTextXY(220, 10, "S E A R C H");
  screen.SetTextStyle(kDefaultFont, kHorizDir, 1);
  if (no_match_box) {
    screen.OutTextXY(260, 77, "NO MATCH FOUND");
    screen.SetLineStyle(kSolidLine, 0, kThickWidth);
    screen.Rectangle(kNoMatchFrame.x1, kNoMatchFrame.y1, kNoMatchFrame.x2, kNoMatchFrame.y2);
  }
  return screen;
}

// Whether `shot` agrees with `wanted(x, y)` on every pixel of `region`;
// names the first difference.
template <typename PixelAt>
::testing::AssertionResult SameRegionAs(const PngShot& shot, PixelAt wanted, const Box& region) {
  int differences = 0;
  int first_x = -1;
  int first_y = -1;
  for (int y = region.y1; y <= region.y2; ++y) {
    for (int x = region.x1; x <= region.x2; ++x) {
      if (shot.At(x, y) == wanted(x, y)) continue;
      if (differences++ == 0) first_x = x, first_y = y;
    }
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differences << " pixels differ, the first at (" << first_x << ", " << first_y << ")";
}

inline ::testing::AssertionResult SameRegion(const PngShot& shot, const Surface& expected,
                                             const Box& region) {
  return SameRegionAs(
      shot,
      [&](int x, int y) {
        return expected.GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
      },
      region);
}

inline ::testing::AssertionResult SameRegion(const PngShot& shot, const PngShot& expected,
                                             const Box& region) {
  return SameRegionAs(
      shot, [&](int x, int y) { return expected.At(x, y); }, region);
}

inline constexpr Box kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

// The whole screen is the dialog, with or without the box.
inline ::testing::AssertionResult ShowsDialog(const PngShot& shot, bool no_match_box,
                                              std::string_view entry) {
  if (shot.width != kScreenWidth || shot.height != kScreenHeight) {
    return ::testing::AssertionFailure() << "not a 640x200 shot";
  }
  return SameRegion(shot, ExpectedDialog(no_match_box, entry), kWholeScreen);
}

// `text` drawn at (x, y) in the 8x8 font is exactly what its cells show.
inline ::testing::AssertionResult ShowsText(const PngShot& shot, int x, int y,
                                            std::string_view text) {
  Surface reference = BlankScreen();
  reference.OutTextXY(static_cast<int16_t>(x), static_cast<int16_t>(y), text);
  const int right = std::min<int>(x + 8 * static_cast<int>(text.size()) - 1, kScreenWidth - 1);
  return SameRegion(shot, reference, Box{x, y, right, y + 7});
}

inline bool HasMenuBar(const PngShot& shot) {
  return shot.CountLit(kMenuBar.x1, kMenuBar.y1, kMenuBar.x2, kMenuBar.y2) > 0;
}

// The test book with `extra` lines (LF-ended, turned into DOS lines) added
// after the script of the pages named; a page's extra lines must not begin
// with a command code, or they would paint.
inline void WriteBookWithPhrases(const TempDir& book, const std::map<int, std::string>& extra) {
  WriteTestBook(book.Path());
  for (const auto& [page, lines] : extra) {
    book.Write(std::to_string(page), MarkedPage(page, "PAGE " + std::to_string(page)) + Dos(lines));
  }
}

// A headless run of the book with `keys`, its shots in `shots`.
inline RunResult RunKeys(const TempDir& book, const TempDir& shots, const std::string& keys) {
  return HeadlessRun{.book = book.Path(), .keys = keys, .shots = shots.Path()}.Run();
}

inline PngShot Shot(const TempDir& shots, int key_number) {
  return ReadPngShot(ShotPath(shots.Path(), key_number, "png"));
}

inline PngShot FinalShot(const TempDir& shots) { return ReadPngShot(shots / "final.png"); }

}  // namespace folio::testing::search_screens
