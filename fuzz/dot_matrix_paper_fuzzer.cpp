// Feeds the fuzz input to the dot-matrix paper, whole and split in two at a
// place the input chooses, and checks the pages: the same either way, every
// character a printable one inside the 8-inch line and on the page, no run
// starting with a blank, and no more sheets than the box holds.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "printing/dot_matrix_paper.h"

namespace folio {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "dot_matrix_paper_fuzzer: %s\n", what);
  std::abort();
}

void CheckPage(const PrintedPage& page) {
  for (const PrintedRun& run : page.runs) {
    if (run.text.empty()) Fail("an empty run");
    if (run.text[0] == ' ') Fail("a run starts with a blank");
    if (run.line < 0 || run.line >= kLinesPerPage) Fail("a run off the page");
    if (run.pitch != kPicaPitch && run.pitch != kElitePitch) Fail("an unknown pitch");
    const long right = run.x + static_cast<long>(run.text.size()) * CharacterWidth(run.pitch);
    if (run.x < 0 || right > kLineWidthDots) Fail("a run past the margins");
    for (const char c : run.text) {
      const auto byte = static_cast<uint8_t>(c);
      if (byte < 32 || byte == 127) Fail("a control code printed");
    }
  }
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace folio;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DotMatrixPaper whole;
  whole.Feed(bytes);
  const std::vector<PrintedPage> pages = whole.Pages();
  if (pages.size() > static_cast<std::size_t>(kSheetsInBox)) Fail("more sheets than the box");
  if (!pages.empty() && pages.back().runs.empty()) Fail("a blank last page");
  for (const PrintedPage& page : pages) CheckPage(page);

  DotMatrixPaper split;
  const std::size_t at = size == 0 ? 0 : data[0] % size;
  split.Feed(bytes.substr(0, at));
  split.Feed(bytes.substr(at));
  if (split.Pages() != pages || split.OutOfPaper() != whole.OutOfPaper())
    Fail("split input prints differently");
  return 0;
}
