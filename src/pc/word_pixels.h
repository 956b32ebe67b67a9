#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/screen_words.h"

namespace folio {

// Which character of the screen's kept lines (ScreenWords::drawn) drew each
// pixel last. A word that later drawing covered, by a filled box or by the
// same word drawn again in its place, was drawn but is no longer on the
// screen: a reader of the words who wants only what shows (export) asks
// this. It is off until turned on, since the viewer itself never asks.
class WordPixels {
 public:
  // What a pixel drawn by anything but a character of a kept line holds.
  static constexpr uint32_t kNoCharacter = 0;

  // On, for a screen of `width` × `height` pixels, none of them a word's.
  void TurnOn(int width, int height);
  bool On() const { return !owners_.empty(); }
  // A cleared screen: no pixel is a character's, no line is told apart.
  void Clear();

  // The pen that draws character `column` of line `line`; from now on that
  // line's characters are told apart, each showing or not. kNoCharacter
  // for a character too far along its line for any screen.
  uint32_t PenOf(std::size_t line, std::size_t column);

  void Draw(std::size_t pixel, uint32_t pen) {
    if (On()) owners_[pixel] = pen;
  }
  // `count` pixels from `first` on, drawn by no character (a fill).
  void DrawRun(std::size_t first, std::size_t count);

  // GetImage of the rectangle at (left, top): whose its pixels are travels
  // with the image, so that a copied or moved word is still the word.
  // Kept aside, not drawn, hence const.
  void TakeImage(int left, int top, int width, int height) const;
  // PutImage's row `row` of an image `width` × `height` at (x, y) with
  // operation `op` (0 copy, 1 xor, 2 or, 3 and, 4 not) and the image's
  // pixels `bits`: a copy of the image taken last carries its characters,
  // any other drawing is no character's where it may change the pixel.
  void PutImageRow(int op, int x, int y, int row, int width, int height, const uint8_t* bits);

  // Makes room in `words` for more of a page's lines: the lines told apart
  // of which no character is left on the screen go, the others move up.
  // False, with nothing changed, when that would free less than half of
  // what a page may keep, and from then on until the screen is cleared, so
  // that a screen of lines that all still show is not gone through again
  // for every next line.
  bool DropCoveredLines(ScreenWords& words);

  // `lines` as the screen `pixels` shows them. In a line that was told
  // apart, a character shows when a pixel it drew last differs from one
  // beside it; one that does not is blanked, the line's trailing blanks
  // are cut and a line left blank is left out. Other lines stay as they are.
  std::vector<std::string> Showing(const std::vector<std::string>& lines,
                                   const uint8_t* pixels) const;

 private:
  // A pen is the line's place + 1 above the character's place in it.
  static constexpr int kColumnBits = 19;
  static constexpr uint32_t kColumnMask = (uint32_t{1} << kColumnBits) - 1;
  static constexpr std::size_t kMostLines = (std::size_t{1} << (32 - kColumnBits)) - 1;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> owners_;  // a pen a pixel; empty while off
  std::vector<bool> told_apart_;  // a flag a line
  bool screen_full_ = false;      // DropCoveredLines found too little to drop
  // The owners of the image taken last, and its size.
  mutable std::vector<uint32_t> image_owners_;
  mutable int image_width_ = 0;
  mutable int image_height_ = 0;
};

}  // namespace folio
