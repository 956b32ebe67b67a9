/*
 * Opens the given book folder read-only and runs the viewer on it, in a loop that only a finished
 * run or an exit from the start screen leaves. When the book cannot be opened, the start screen is
 * shown as a web page with the reason, and the path it hands back is tried next. A book dropped
 * during a run ends that run, and its path is opened afresh on the next pass.
 */
#include "sessions/web_session.h"

#include <string>
#include <utility>

#include "pc/book_dropped.h"
#include "pc/runtime_error.h"
#include "pc/text_output.h"
#include "sessions/checked_book.h"
#include "sessions/run_pc.h"
#include "sessions/start_screen.h"

namespace folio {

int RunWebSession(Host& host, std::filesystem::path book, Printer& printer,
                  const std::filesystem::path& state_folder,
                  const std::filesystem::path& sample_book, ModuleLoader& modules,
                  std::ostream& out, std::ostream& err) {
  for (;;) {
    OpenedBook opened = OpenCheckedBook(book, state_folder, modules, /*read_only_folder=*/true);
    if (!opened.files) {
      try {
        StartScreen screen = ShelfScreen(opened.error, {}, sample_book);
        screen.place = StartScreenPlace::kWebPage;
        // The path the reader chose replaces `book`, so the next pass opens it.
        book = WaitForBook(host, screen).path;
      } catch (const ProgramExit& ending) {
        return ending.Status();
      }
      continue;
    }
    host.NameBook(opened.title);
    try {
      StreamOutput out_text(out);
      StreamOutput err_text(err);
      // Fresh stream wrappers for each run; the run's own status is returned unchanged.
      return RunPc(host, *opened.files, printer, PcSetup{}, out_text, err_text);
    } catch (const BookDropped& drop) {
      // The viewer kept this book's page on leaving it.
      book = drop.Path();
    }
  }
}

}  // namespace folio
