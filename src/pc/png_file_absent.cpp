#include "pc/png_file.h"

namespace folio {

// A browser build has no libpng and writes no shots: every picture fails
// as when libpng fails.

std::string PngFailure() { return "this build writes no pictures"; }

std::string TwoColourPng(const PngPixels& /*picture*/, Rgb /*lit*/) { return {}; }

std::string GreyLevelsPng(const PngPixels& /*picture*/, const std::vector<uint8_t>& /*greys*/) {
  return {};
}

}  // namespace folio
