#pragma once

// Small views of a Surface for the surface tests: lit pixels, their box,
// and a rectangle drawn as text ('#' lit, '.' dark) for short pictures.

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>

#include "pc/surface.h"

namespace folio::surface_test {

using PixelSet = std::set<std::pair<int, int>>;

// A number as part of a parameterised case's name, which takes letters,
// digits and underscores only: -90 gives "Minus90".
inline std::string NameNumber(int number) {
  std::string name = number < 0 ? "Minus" : "";
  name += std::to_string(number < 0 ? -number : number);
  return name;
}

inline PixelSet LitPixels(const Surface& surface) {
  PixelSet lit;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (surface.GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0) {
        lit.emplace(x, y);
      }
    }
  }
  return lit;
}

struct Box {
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;
  int bottom = INT_MIN;
  bool operator==(const Box&) const = default;
};

inline Box LitBox(const Surface& surface) {
  Box box;
  for (auto [x, y] : LitPixels(surface)) {
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

inline std::string Picture(const Surface& surface, int left, int top, int right, int bottom) {
  std::string picture;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      picture += surface.GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) ? '#' : '.';
    }
    picture += '\n';
  }
  return picture;
}

inline PixelSet Shifted(const PixelSet& pixels, int dx, int dy) {
  PixelSet shifted;
  for (auto [x, y] : pixels) {
    if (x + dx >= 0 && x + dx < kScreenWidth && y + dy >= 0 && y + dy < kScreenHeight) {
      shifted.emplace(x + dx, y + dy);
    }
  }
  return shifted;
}

inline PixelSet Union(PixelSet a, const PixelSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Whether every lit pixel touches at least two others among its eight
// neighbours: a closed curve without gaps.
inline bool ClosedWithoutGaps(const PixelSet& pixels) {
  for (auto [x, y] : pixels) {
    int neighbours = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx != 0 || dy != 0) && pixels.count({x + dx, y + dy})) ++neighbours;
      }
    }
    if (neighbours < 2) return false;
  }
  return true;
}

}  // namespace folio::surface_test
