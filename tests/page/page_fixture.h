#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "page/paint_page.h"
#include "pc/pc.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio::testing {

// The page display on a fresh PC whose book is in memory. Pages are
// written with LF line ends turned into CR LF.
class PageTest : public ::testing::Test {
 protected:
  PageTest() {
    Screen().Reset();
    pc_.display.mode = VideoMode::kGraphics;
    // What every caller leaves before it paints a page.
    Screen().SetFillStyle(kSolidFill, 0);
    Screen().SetColor(1);
  }

  // Writes `script` as the page file `name` and paints it.
  void Paint(std::string_view script, std::string_view name = "0") { PaintRaw(Dos(script), name); }
  void PaintRaw(std::string_view bytes, std::string_view name = "0") {
    machine_.files.Put(name, bytes);
    PaintPage(name, Screen(), pc_.speaker, machine_.files, memory_);
  }

  Surface& Screen() { return pc_.display.graphics; }
  int Pixel(int x, int y) {
    return Screen().GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
  int LitCount() {
    int count = 0;
    for (uint8_t pixel : Screen().Pixels()) count += pixel;
    return count;
  }
  // A reference screen in the state PaintPage starts from.
  static Surface FreshSurface() {
    Surface surface;
    surface.Reset();
    surface.SetLineStyle(kSolidLine, 0, kNormWidth);
    surface.SetFillStyle(kSolidFill, 0);
    surface.SetColor(1);
    return surface;
  }

  MemoryPc machine_;
  Pc& pc_ = machine_.pc;
  RecordingHost& host_ = machine_.host;
  PageMemory memory_;
};

// Whether two screens hold the same pixels; names the first difference.
inline ::testing::AssertionResult SameScreen(const Surface& actual, const Surface& expected) {
  int differences = 0;
  int first_x = -1, first_y = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth + x;
      if (actual.Pixels()[at] == expected.Pixels()[at]) continue;
      if (differences++ == 0) first_x = x, first_y = y;
    }
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differences << " pixels differ, the first at (" << first_x << ", " << first_y
         << "): " << int(actual.Pixels()[first_y * kScreenWidth + first_x]) << " instead of "
         << int(expected.Pixels()[first_y * kScreenWidth + first_x]);
}

}  // namespace folio::testing
