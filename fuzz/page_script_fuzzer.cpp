// Paints the fuzz input as a page file, the way a page view does, and checks
// what PaintPage promises its callers: nothing crashes, no tone is left
// sounding, the line and fill styles are back where the menu bar and the
// search screen expect them, and the words kept of the page stay bounded.
//
// One PC over a book in memory serves every input (building one per input
// would cost more than painting most pages). Each input starts from a fresh
// page memory and a reset screen: what a page carries over from earlier pages (the fill pattern,
// the remembered box) is reachable within one page by its own "ch" and "KB" lines, so nothing is
// lost, and a finding replays from its input alone.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "page/paint_page.h"
#include "pc/dos_string.h"
#include "pc/headless_host.h"
#include "pc/memory_book_files.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"
#include "pc/screen_words.h"

namespace folio {
namespace {

// The headless host, which also knows whether a tone is sounding.
class ToneWatchingHost : public HeadlessHost {
 public:
  void StartTone(int /*hz*/) override { sounding = true; }
  void StopTone() override { sounding = false; }
  bool sounding = false;
};

constexpr const char* kPageName = "0";

class PageBench {
 public:
  PageBench() : pc_(host_, book_, printer_, PcSetup{}) {}

  void Paint(const uint8_t* data, std::size_t size) {
    book_.Put(kPageName, std::string_view(reinterpret_cast<const char*>(data), size));
    memory_ = PageMemory{};
    Surface& screen = pc_.display.graphics;
    // A page view: graphics mode, a cleared screen, and the fill and
    // colour every caller sets before it paints.
    pc_.display.mode = VideoMode::kGraphics;
    screen.Reset();
    screen.SetFillStyle(kSolidFill, 0);
    screen.SetColor(1);
    host_.sounding = false;

    PaintPage(kPageName, screen, pc_.speaker, book_, memory_);

    if (host_.sounding) Fail("a tone is left sounding");
    if (screen.LineThickness() != kNormWidth) Fail("thick lines outlast the page");
    if (screen.GetColor() != 1) Fail("the drawing colour is not 1");
    // The surface refuses patterns above 11 and keeps whatever fill it had.
    const uint8_t pattern = memory_.fill_pattern;
    if (pattern <= kCloseDotFill && (screen.FillPattern() != pattern || screen.FillColour() != 1)) {
      Fail("the fill style is not the page's pattern in colour 1");
    }
    if (screen.TextFont() != kDefaultFont || screen.TextSize() != 1) {
      Fail("the text style is not the 8x8 font at size 1");
    }
    if (HasPixelAboveOne(screen)) Fail("a pixel holds a colour other than 0 or 1");
    // The words kept stay bounded whatever the page draws.
    const std::vector<std::string>& words = screen.Words().drawn;
    if (words.size() > ScreenWords::kMostPageLines) Fail("more lines of words than the bound");
    for (const std::string& line : words) {
      if (line.empty() || line.size() > kMaxStringLength) Fail("a kept line is empty or too long");
    }
    // Each line placed on the text grid is a kept line, in the order kept.
    std::size_t placed_before = 0;
    for (const ScreenWords::GridLine& placed : screen.Words().grid_lines) {
      if (placed.line >= words.size() || placed.line < placed_before)
        Fail("a placed line is not a kept one, or out of order");
      placed_before = placed.line + 1;
    }
  }

 private:
  // Kept out of the counters and checks: it runs over every pixel of every
  // input and, a byte at a time, would cost more than most pages. Eight
  // pixels are looked at at once.
  __attribute__((no_sanitize("coverage", "address", "undefined"))) static bool HasPixelAboveOne(
      const Surface& screen) {
    static_assert(sizeof screen.Pixels() % sizeof(uint64_t) == 0);
    // Taken once: the checked accessor cannot be inlined into this function.
    const uint8_t* const pixels = screen.Pixels().data();
    const std::size_t count = screen.Pixels().size();
    uint64_t bits = 0;
    for (std::size_t at = 0; at < count; at += sizeof bits) {
      uint64_t eight;
      std::memcpy(&eight, pixels + at, sizeof eight);
      bits |= eight;
    }
    return (bits & ~uint64_t{0x0101010101010101}) != 0;
  }

  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "page_script_fuzzer: %s\n", what);
    std::abort();
  }

  MemoryBookFiles book_;
  MemoryPrinter printer_;
  ToneWatchingHost host_;
  Pc pc_;
  PageMemory memory_;
};

// libFuzzer calls a free function with no context of ours: the bench lives
// in a function-local static, built at the first input.
PageBench& Bench() {
  static PageBench bench;
  return bench;
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  folio::Bench().Paint(data, size);
  return 0;
}
