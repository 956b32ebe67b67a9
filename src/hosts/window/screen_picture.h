#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/display.h"
#include "hosts/picture_area.h"
#include "hosts/window_look.h"

namespace folio {

// What the monitor shows, as 0xAARRGGBB pixels: the graphics screen at
// 640x200 with lit pixels in their CGA colour, or the text screen at 640x400
// in the 8x16 font, light grey on black, with the cursor when it is on; on a
// monochrome monitor, those colours' shades of its phosphor.
// Keeps a copy of what it last drew so that an unchanged display costs a
// comparison and no drawing.
class ScreenPicture {
 public:
  static constexpr int kTextCellWidth = 8;
  static constexpr int kTextCellHeight = 16;
  static constexpr int kTextWidth = TextConsole::kColumns * kTextCellWidth;
  static constexpr int kTextHeight = TextConsole::kRows * kTextCellHeight;

  explicit ScreenPicture(Monitor monitor = Monitor::kColour) : monitor_(monitor) {}

  // Redraws the picture if the display (or the cursor's blink) differs from
  // what it shows; returns whether it did.
  bool Update(const Display& display, bool cursor_on);

  // The part of the picture that the last Update that returned true drew.
  const PictureRect& ChangedArea() const { return changed_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }

 private:
  struct TextState {
    std::array<uint8_t, TextConsole::kColumns * TextConsole::kRows> cells{};
    int cursor_column = 0;
    int cursor_row = 0;
    bool cursor_on = false;
    friend bool operator==(const TextState&, const TextState&) = default;
  };

  bool UpdateGraphics(const Surface& surface);
  bool UpdateText(const TextConsole& console, bool cursor_on);
  static PictureRect CellArea(int column, int row);  // columns and rows from 0
  void DrawCell(int column, int row);

  Monitor monitor_;
  bool drawn_ = false;
  VideoMode mode_ = VideoMode::kText;
  int lit_colour_ = -1;
  std::array<uint8_t, kScreenWidth * kScreenHeight> graphics_{};
  TextState text_;
  int width_ = 0;
  int height_ = 0;
  PictureRect changed_;
  std::vector<uint32_t> pixels_;
};

}  // namespace folio
