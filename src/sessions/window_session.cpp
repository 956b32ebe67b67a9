#include "sessions/window_session.h"

#include <string>
#include <utility>

#include "pc/book_dropped.h"
#include "pc/runtime_error.h"
#include "sessions/checked_book.h"
#include "sessions/run_pc.h"
#include "sessions/start_screen.h"

namespace folio {

namespace {

constexpr const char* kNoBookTitle = "folio";

}  // namespace

int RunWindowSession(Host& host, std::unique_ptr<BookFiles> book, Printer& printer, PcSetup setup,
                     const std::filesystem::path& state_folder, ModuleLoader& modules,
                     const std::optional<std::filesystem::path>& sample_book, std::ostream& out,
                     std::ostream& err, BookWatch* watch) {
  setup.watch = watch;
  std::string problem;  // why the last book chosen could not be read
  for (;;) {
    std::filesystem::path dropped;
    if (!book) {
      try {
        dropped = WaitForBook(host, problem, sample_book);
      } catch (const ProgramExit& ending) {
        return ending.Status();
      }
    } else {
      try {
        return RunPc(host, *book, printer, setup, out, err);
      } catch (const BookDropped& drop) {
        // The viewer kept this book's page on leaving it.
        dropped = drop.Path();
      }
      // The script's keys were read in the book left; its events stay.
      setup.key_script.clear();
      setup.append_events = true;
    }
    // The installed sample book is read, never written.
    OpenedBook opened =
        OpenCheckedBook(dropped, state_folder, modules, sample_book && dropped == *sample_book);
    book = std::move(opened.files);
    problem = opened.error;
    host.NameBook(book ? opened.title : kNoBookTitle);
    if (watch != nullptr) {
      if (book) {
        watch->Follow(opened);
      } else {
        watch->Stop();
      }
    }
  }
}

}  // namespace folio
