// Paints the fuzz input as a page file, the way a page view does, and checks
// what PaintPage promises its callers: nothing crashes, no tone is left
// sounding, and the line and fill styles are back where the menu bar and the
// search screen expect them.
//
// One PC serves every input (building one per input would cost more than
// painting most pages). Each input starts from a fresh State and a reset
// screen: what a page carries over from earlier pages (the fill pattern, the
// remembered box) is reachable within one page by its own "ch" and "KB"
// lines, so nothing is lost, and a finding replays from its input alone.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "page/paint_page.h"
#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "shell/state.h"

namespace folio {
namespace {

// The headless host, which also knows whether a tone is sounding.
class ToneWatchingHost : public HeadlessHost {
 public:
  void StartTone(int /*hz*/) override { sounding = true; }
  void StopTone() override { sounding = false; }
  bool sounding = false;
};

// A temporary book folder, removed when the fuzzer ends normally.
class TempBook {
 public:
  TempBook() {
    std::string pattern = (std::filesystem::temp_directory_path() / "folio-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("page_script_fuzzer: mkdtemp");
      std::abort();
    }
    path_ = pattern;
  }
  ~TempBook() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempBook(const TempBook&) = delete;
  TempBook& operator=(const TempBook&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

constexpr const char* kPageName = "0";

class PageBench {
 public:
  PageBench() : pc_(host_, Setup(book_)), viewer_{pc_, State{}} {}

  void Paint(const uint8_t* data, std::size_t size) {
    {
      std::ofstream page(book_.Path() / kPageName, std::ios::binary | std::ios::trunc);
      page.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
      if (!page) Fail("cannot write the page file");
    }
    viewer_.state = State{};
    viewer_.state.page_file = kPageName;
    Surface& screen = pc_.display.graphics;
    // A page view: graphics mode, a cleared screen, and the fill and
    // colour every caller sets before it paints.
    pc_.display.mode = VideoMode::kGraphics;
    screen.Reset();
    screen.SetFillStyle(kSolidFill, 0);
    screen.SetColor(1);
    host_.sounding = false;

    PaintPage(viewer_);

    if (host_.sounding) Fail("a tone is left sounding");
    if (screen.LineThickness() != kNormWidth) Fail("thick lines outlast the page");
    if (screen.GetColor() != 1) Fail("the drawing colour is not 1");
    // The surface refuses patterns above 11 and keeps whatever fill it had.
    const uint8_t pattern = viewer_.state.page.fill_pattern;
    if (pattern <= kCloseDotFill && (screen.FillPattern() != pattern || screen.FillColour() != 1)) {
      Fail("the fill style is not the page's pattern in colour 1");
    }
    if (screen.TextFont() != kDefaultFont || screen.TextSize() != 1) {
      Fail("the text style is not the 8x8 font at size 1");
    }
    if (HasPixelAboveOne(screen)) Fail("a pixel holds a colour other than 0 or 1");
  }

 private:
  static PcSetup Setup(const TempBook& book) {
    PcSetup setup;
    setup.book_dir = book.Path();
    // Nothing here prints, but a stray print must not litter the tree.
    setup.printer_path = book.Path() / "lpt1.prn";
    return setup;
  }

  // Kept out of the coverage counters: it runs over every pixel of every
  // input and would otherwise cost more than most pages.
  __attribute__((no_sanitize("coverage"))) static bool HasPixelAboveOne(const Surface& screen) {
    uint8_t bits = 0;
    for (uint8_t pixel : screen.Pixels()) bits |= pixel;
    return bits > 1;
  }

  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "page_script_fuzzer: %s\n", what);
    std::abort();
  }

  TempBook book_;
  ToneWatchingHost host_;
  Pc pc_;
  Viewer viewer_;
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
