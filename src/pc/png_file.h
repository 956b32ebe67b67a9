#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/cga_palette.h"

namespace folio {

// A picture of one byte a pixel, `width` x `height`, row after row.
struct PngPixels {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// The PNG of a two-colour picture (pixels 0 and 1), indexed with a
// two-entry palette: black and `lit`, one bit a pixel, as shots are.
// Empty when libpng fails.
std::string TwoColourPng(const PngPixels& picture, Rgb lit);

// Why a picture could not be encoded, for the reader: the words every
// failure shares, and where libpng itself cannot be loaded, why.
std::string PngFailure();

// The PNG of a picture whose pixels index `greys` (at most 16 levels, 0
// black to 255 white): a palette of those greys, four bits a pixel.
std::string GreyLevelsPng(const PngPixels& picture, const std::vector<uint8_t>& greys);

}  // namespace folio
