#include "shell/startup.h"

#include <string>
#include <string_view>

#include "pc/book_dropped.h"
#include "pc/runtime_error.h"
#include "shell/menu_buttons.h"
#include "shell/menu_loop.h"
#include "shell/resume.h"

namespace folio {
namespace {

constexpr std::string_view kDriverProblem = "problem w/driver";

// The screen is still in text mode, so the line goes to the DOS console,
// which is the program's standard output.
void ReportDriverProblem(Pc& pc) {
  pc.display.text.WriteLine(kDriverProblem);
  if (pc.console != nullptr) pc.console->Write(std::string(kDriverProblem) + "\r\n");
}

}  // namespace

void RunViewer(Pc& pc) {
  Viewer viewer{pc, State{}};
  State& state = viewer.state;
  state.search_phrase.clear();
  if (pc.video.RegisterBgiDriver() < 0) ReportDriverProblem(pc);
  if (pc.video.RegisterBgiFont() < 0) ReportDriverProblem(pc);
  state.colour_choice = 0;
  state.selected_button = kStartingButton;
  pc.video.InitGraph(kCgaDriver, kCgaHighResMode);
  pc.display.graphics.ClearDevice();
  state.current_page = 0;
  try {
    MenuLoop(viewer);
  } catch (const WindowClosed&) {
    // Closing the window is quitting: the page is kept for RESUME. There is
    // no screen left to tell the reader when that fails.
    RecordResumePosition(state.current_page, pc.files);
    throw;
  } catch (const BookDropped&) {
    // Leaving for a dropped book is quitting this one.
    RecordResumePosition(state.current_page, pc.files);
    throw;
  }
}

}  // namespace folio
