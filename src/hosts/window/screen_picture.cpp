/*
 * Draws the emulated display into 0xAARRGGBB pixels and records which rectangle the last redraw
 * changed. Update notes a mode switch, then hands off to the graphics path or the text path. Each
 * path compares against its saved copy of what it last drew: graphics_ bytes, or text_ cells with
 * the cursor. Graphics redraws only the band from the first to the last differing row, and text
 * redraws just the cursor's old and new cells when nothing else changed. Every colour comes from
 * MonitorColour for the monitor given at construction.
 */
#include "hosts/window/screen_picture.h"

#include <algorithm>

#include "hosts/window/monitor_colours.h"
#include "pc/fonts.h"

namespace folio {

namespace {

// Unlit pixels and blank glyph bits are drawn in opaque black.
constexpr uint32_t kBlack = 0xFF000000;
// The CGA colour number of the text's ink.
constexpr int kLightGrey = 7;
// The text cursor of the VGA's 80x25 mode: scan lines 13 and 14 of the cell.
constexpr int kCursorTop = 13;
constexpr int kCursorBottom = 14;

}  // namespace

bool ScreenPicture::Update(const Display& display, bool cursor_on) {
  // A mode switch makes Update return true even when the new mode's path finds nothing to draw, so
  // that the picture is presented again.
  const bool mode_changed = !drawn_ || display.mode != mode_;
  mode_ = display.mode;
  drawn_ = true;
  if (display.mode == VideoMode::kGraphics) {
    return UpdateGraphics(display.graphics) || mode_changed;
  }
  return UpdateText(display.text, cursor_on) || mode_changed;
}

bool ScreenPicture::UpdateGraphics(const Surface& surface) {
  const std::array<uint8_t, kScreenWidth* kScreenHeight>& now = surface.Pixels();
  // After text mode, UpdateText has set lit_colour_ to -1, so this comparison fails and the whole
  // graphics screen is converted.
  const bool shown =
      width_ == kScreenWidth && height_ == kScreenHeight && lit_colour_ == surface.LitColour();
  // Shown in the same colour, only the rows that differ are drawn again: a
  // page turned or a letter typed changes a few of them.
  int first = 0;
  int last = kScreenHeight - 1;
  // The scan from the top returns false when no row differs; the scan from the bottom needs no
  // bound, since a differing row exists at or below first. Rows 10 to 12 differing give changed_
  // {0, 10, width, 3}.
  if (shown) {
    const auto row_same = [&](int row) {
      const std::size_t at = static_cast<std::size_t>(row) * kScreenWidth;
      return std::equal(now.begin() + at, now.begin() + at + kScreenWidth, graphics_.begin() + at);
    };
    while (first < kScreenHeight && row_same(first)) ++first;
    if (first == kScreenHeight) return false;
    while (row_same(last)) --last;
  }
  const std::size_t from = static_cast<std::size_t>(first) * kScreenWidth;
  const std::size_t to = static_cast<std::size_t>(last + 1) * kScreenWidth;
  std::copy(now.begin() + from, now.begin() + to, graphics_.begin() + from);
  lit_colour_ = surface.LitColour();
  width_ = kScreenWidth;
  height_ = kScreenHeight;
  changed_ = {0, first, width_, last - first + 1};
  // From the text picture the buffer shrinks to graphics size, and then every row in it is
  // converted, because shown was false.
  pixels_.resize(graphics_.size());
  const uint32_t lit = MonitorColour(monitor_, lit_colour_);
  std::transform(graphics_.begin() + from, graphics_.begin() + to, pixels_.begin() + from,
                 [lit](uint8_t pixel) { return pixel != 0 ? lit : kBlack; });
  return true;
}

bool ScreenPicture::UpdateText(const TextConsole& console, bool cursor_on) {
  // Copies the console's 1-based cells into a 0-based row-major array: column 1 of row 2 lands at
  // index kColumns.
  TextState state;
  for (int row = 1; row <= TextConsole::kRows; ++row) {
    for (int column = 1; column <= TextConsole::kColumns; ++column) {
      state.cells[static_cast<std::size_t>((row - 1) * TextConsole::kColumns + column - 1)] =
          console.CharAt(column, row);
    }
  }
  state.cursor_column = console.CursorColumn();
  state.cursor_row = console.CursorRow();
  state.cursor_on = cursor_on;
  const bool shown = width_ == kTextWidth && height_ == kTextHeight;
  // The same cells and cursor, already shown as text, need no drawing.
  if (shown && state == text_) return false;
  lit_colour_ = -1;  // the graphics picture must be drawn anew on return
  if (shown && state.cells == text_.cells) {
    // Only the cursor blinked or moved: its old and new cells are all that change.
    const TextState before = text_;
    text_ = state;
    DrawCell(before.cursor_column - 1, before.cursor_row - 1);
    DrawCell(text_.cursor_column - 1, text_.cursor_row - 1);
    // changed_ becomes the bounding box of the two cells: the cursor moving from column 4 to
    // column 5 of row 0 (both from 0) gives x 32, width 16, height 16.
    changed_ = CellArea(before.cursor_column - 1, before.cursor_row - 1);
    const PictureRect now = CellArea(text_.cursor_column - 1, text_.cursor_row - 1);
    const int right = std::max(changed_.x + changed_.width, now.x + now.width);
    const int bottom = std::max(changed_.y + changed_.height, now.y + now.height);
    changed_.x = std::min(changed_.x, now.x);
    changed_.y = std::min(changed_.y, now.y);
    changed_.width = right - changed_.x;
    changed_.height = bottom - changed_.y;
    return true;
  }
  text_ = state;
  width_ = kTextWidth;
  height_ = kTextHeight;
  // Sizes the buffer for text, and every cell is then drawn, so no graphics pixels are left
  // behind.
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
  for (int row = 0; row < TextConsole::kRows; ++row) {
    for (int column = 0; column < TextConsole::kColumns; ++column) DrawCell(column, row);
  }
  changed_ = {0, 0, width_, height_};
  return true;
}

PictureRect ScreenPicture::CellArea(int column, int row) {
  return {column * kTextCellWidth, row * kTextCellHeight, kTextCellWidth, kTextCellHeight};
}

void ScreenPicture::DrawCell(int column, int row) {
  // Positions outside the console are ignored.
  if (column < 0 || column >= TextConsole::kColumns || row < 0 || row >= TextConsole::kRows) return;
  const uint32_t ink = MonitorColour(monitor_, kLightGrey);
  const Glyph16& glyph =
      Vga16Glyph(text_.cells[static_cast<std::size_t>(row * TextConsole::kColumns + column)]);
  const bool has_cursor =
      text_.cursor_on && column + 1 == text_.cursor_column && row + 1 == text_.cursor_row;
  // The top bit of each glyph row byte is the leftmost pixel; on the cursor lines of the cursor's
  // cell the row is all ink, hiding the glyph's bits there.
  for (int line = 0; line < kTextCellHeight; ++line) {
    uint8_t bits = glyph[static_cast<std::size_t>(line)];
    if (has_cursor && line >= kCursorTop && line <= kCursorBottom) bits = 0xFF;
    uint32_t* out = &pixels_[static_cast<std::size_t>((row * kTextCellHeight + line) * width_ +
                                                      column * kTextCellWidth)];
    for (int bit = 0; bit < kTextCellWidth; ++bit) out[bit] = (bits & (0x80 >> bit)) ? ink : kBlack;
  }
}

}  // namespace folio
