/*
 * Records, for every screen pixel, which character of which text line drew it last. A pen packs
 * line + 1 above kColumnBits and the column below them; kNoCharacter marks a pixel that no
 * character owns. PenOf hands out pens and marks each line it serves as told apart. DrawRun and
 * PutImageRow reset owners where other drawing lands, and TakeImage saves the owners under a
 * region so a later copy put can restore them. Showing keeps, for each told-apart line, only the
 * columns whose pixels still stand out. DropCoveredLines renumbers lines once pens no longer refer
 * to them.
 */
#include "pc/word_pixels.h"

#include <algorithm>
#include <utility>

namespace folio {

void WordPixels::TurnOn(int width, int height) {
  width_ = width;
  height_ = height;
  owners_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kNoCharacter);
  told_apart_.clear();
  image_owners_.clear();
}

void WordPixels::Clear() {
  std::fill(owners_.begin(), owners_.end(), kNoCharacter);
  told_apart_.clear();
  screen_full_ = false;
}

uint32_t WordPixels::PenOf(std::size_t line, std::size_t column) {
  if (!On() || line >= kMostLines) return kNoCharacter;
  // A line is marked even when its column is too wide to encode and gets no pen; Showing then
  // blanks those columns.
  if (told_apart_.size() <= line) told_apart_.resize(line + 1, false);
  told_apart_[line] = true;
  if (column > kColumnMask) return kNoCharacter;
  return static_cast<uint32_t>(line + 1) << kColumnBits | static_cast<uint32_t>(column);
}

void WordPixels::DrawRun(std::size_t first, std::size_t count) {
  if (!On()) return;
  std::fill_n(owners_.begin() + static_cast<std::ptrdiff_t>(first), count, kNoCharacter);
}

void WordPixels::TakeImage(int left, int top, int width, int height) const {
  if (!On()) return;
  // An image wider than the screen is never put, and keeps no pixels.
  image_width_ = width > width_ ? 0 : width;
  image_height_ = width > width_ ? 0 : std::min(height, height_);
  image_owners_.assign(
      static_cast<std::size_t>(image_width_) * static_cast<std::size_t>(image_height_),
      kNoCharacter);
  for (int row = 0; row < image_height_; ++row) {
    const int y = top + row;
    if (y < 0 || y >= height_) continue;
    for (int column = 0; column < width; ++column) {
      const int x = left + column;
      if (x < 0 || x >= width_) continue;
      image_owners_[static_cast<std::size_t>(row * width + column)] =
          owners_[static_cast<std::size_t>(y * width_ + x)];
    }
  }
}

void WordPixels::PutImageRow(int op, int x, int y, int row, int width, int height,
                             const uint8_t* bits) {
  if (!On()) return;
  uint32_t* out = &owners_[static_cast<std::size_t>(y * width_ + x)];
  // The saved owners are used only when this put matches the last taken image's width and clipped
  // height; otherwise a copy put clears ownership.
  const bool taken =
      width == image_width_ && std::min(height, height_) == image_height_ && row < image_height_;
  for (int i = 0; i < width; ++i) {
    switch (op) {
      case 0:
        out[i] = taken ? image_owners_[static_cast<std::size_t>(row * width + i)] : kNoCharacter;
        break;
      case 1:
      case 2:  // xor and or leave a pixel under a 0 as it was
        if (bits[i] != 0) out[i] = kNoCharacter;
        break;
      case 3:  // and leaves a pixel under a 1 as it was
        if (bits[i] == 0) out[i] = kNoCharacter;
        break;
      default:
        out[i] = kNoCharacter;
        break;
    }
  }
}

bool WordPixels::DropCoveredLines(ScreenWords& words) {
  // Once the screen has been found too full, no later call compacts until Clear resets the flag.
  if (!On() || screen_full_) return false;
  const std::size_t count = words.drawn.size();
  std::vector<bool> keep(count, false);
  for (std::size_t line = 0; line < count; ++line)
    keep[line] = line >= told_apart_.size() || !told_apart_[line];
  for (const uint32_t pen : owners_) {
    if (pen == kNoCharacter) continue;
    const std::size_t line = (pen >> kColumnBits) - 1;
    if (line < count) keep[line] = true;
  }
  const auto kept = static_cast<std::size_t>(std::count(keep.begin(), keep.end(), true));
  // When more than half of kMostPageLines are still kept, nothing is dropped, and the flag stops
  // later tries.
  if (kept > ScreenWords::kMostPageLines / 2) {
    screen_full_ = true;
    return false;
  }
  // Where each kept line moves to.
  std::vector<std::size_t> moved_to(count, 0);
  std::vector<std::string> drawn;
  std::vector<bool> told_apart;
  for (std::size_t line = 0; line < count; ++line) {
    if (!keep[line]) continue;
    moved_to[line] = drawn.size();
    drawn.push_back(std::move(words.drawn[line]));
    told_apart.push_back(line < told_apart_.size() && told_apart_[line]);
  }
  std::vector<ScreenWords::GridLine> grid_lines;
  for (ScreenWords::GridLine grid_line : words.grid_lines) {
    if (!keep[grid_line.line]) continue;
    grid_line.line = moved_to[grid_line.line];
    grid_lines.push_back(grid_line);
  }
  const auto move = [&](uint32_t& pen) {
    if (pen == kNoCharacter) return;
    const std::size_t line = (pen >> kColumnBits) - 1;
    // Pens move to the new line numbers, both on the screen and in the saved image, and keep their
    // column; a pen of a dropped line becomes kNoCharacter.
    pen = line < count && keep[line]
              ? static_cast<uint32_t>(moved_to[line] + 1) << kColumnBits | (pen & kColumnMask)
              : kNoCharacter;
  };
  std::for_each(owners_.begin(), owners_.end(), move);
  std::for_each(image_owners_.begin(), image_owners_.end(), move);
  words.drawn = std::move(drawn);
  words.grid_lines = std::move(grid_lines);
  told_apart_ = std::move(told_apart);
  return true;
}

std::vector<std::string> WordPixels::Showing(const std::vector<std::string>& lines,
                                             const uint8_t* pixels) const {
  std::vector<std::vector<bool>> shows(lines.size());
  // A column counts as showing once any of its pixels differs in colour from one of its four
  // neighbours, so a character drawn over by a solid area of one colour does not show.
  for (int y = 0; y < height_ && On(); ++y) {
    for (int x = 0; x < width_; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * width_ + x);
      const uint32_t pen = owners_[at];
      if (pen == kNoCharacter) continue;
      const std::size_t line = (pen >> kColumnBits) - 1;
      const std::size_t column = pen & kColumnMask;
      if (line >= lines.size() || column >= lines[line].size()) continue;
      std::vector<bool>& line_shows = shows[line];
      if (line_shows.empty()) line_shows.resize(lines[line].size(), false);
      if (line_shows[column]) continue;
      const uint8_t colour = pixels[at];
      const bool edge =
          (x > 0 && pixels[at - 1] != colour) || (x + 1 < width_ && pixels[at + 1] != colour) ||
          (y > 0 && pixels[at - static_cast<std::size_t>(width_)] != colour) ||
          (y + 1 < height_ && pixels[at + static_cast<std::size_t>(width_)] != colour);
      if (edge) line_shows[column] = true;
    }
  }
  std::vector<std::string> showing;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (line >= told_apart_.size() || !told_apart_[line]) {
      showing.push_back(lines[line]);
      continue;
    }
    std::string text = lines[line];
    for (std::size_t column = 0; column < text.size(); ++column) {
      if (shows[line].empty() || !shows[line][column]) text[column] = ' ';
    }
    const std::size_t last = text.find_last_not_of(' ');
    // A told-apart line with nothing showing is left out, so the result can have fewer lines than
    // the input.
    if (last == std::string::npos) continue;
    text.resize(last + 1);
    showing.push_back(std::move(text));
  }
  return showing;
}

}  // namespace folio
