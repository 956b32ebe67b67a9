#include "search/scan_pages.h"

#include <string>

#include "page/paint_page.h"
#include "search/phrase_match.h"
#include "search/progress_figure.h"

namespace folio {

namespace {

// Whether any line of the page file named by file_name holds the phrase.
// Each line passes through input_line, at most 80 characters of it; the
// file is closed again when this returns.
bool PageFileHoldsPhrase(Viewer& viewer) {
  State& state = viewer.state;
  TextReader scan_file = viewer.pc.files.OpenText(state.file_name);
  while (!scan_file.Eof()) {
    scan_file.ReadLine(state.input_line);
    if (LineHoldsPhrase(state.input_line, state.search_phrase)) return true;
  }
  return false;
}

}  // namespace

void ScanPages(Viewer& viewer, SearchSession& session) {
  for (int16_t page = session.scan_page;; ++page) {
    session.scan_page = page;
    DrawProgressFigure(viewer.pc.display.graphics, page);
    viewer.state.file_name = std::to_string(page);
    session.match_found = PageFileHoldsPhrase(viewer);
    if (session.match_found) {
      ShowSearchHit(viewer, session);
      return;
    }
    if (page >= kLastPage) return;
  }
}

void ShowSearchHit(Viewer& viewer, SearchSession& session) {
  State& state = viewer.state;
  state.page_file = state.file_name;
  viewer.pc.display.graphics.ClearDevice();
  PaintPage(viewer);
  // One byte only: an extended key leaves its scan code for the dialog.
  viewer.pc.keyboard.ReadKey();
  // Whatever the key was, it must not start a command once we return.
  state.command_key = kNoKey;
  if (session.scan_page < kLastPage) ++session.scan_page;
  if (session.scan_page == kLastPage) session.search_exhausted = true;
}

}  // namespace folio
