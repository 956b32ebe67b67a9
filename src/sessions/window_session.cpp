#include "sessions/window_session.h"

#include <string>
#include <utility>

#include "pc/book_dropped.h"
#include "pc/one_line.h"
#include "pc/runtime_error.h"
#include "pc/text_output.h"
#include "sessions/checked_book.h"
#include "sessions/installed_book.h"
#include "sessions/reading_shelf.h"
#include "sessions/run_pc.h"

namespace folio {

namespace {

constexpr const char* kNoBookTitle = "folio";
// RESUME's letter, as a reader presses it on the first page.
constexpr uint8_t kResumeKey = 'R';

// The start screen for a book that could not be opened: why, and the books
// to choose from when it holds several; otherwise the shelf.
StartScreen ScreenFor(const OpenedBook& failed, const BookChoice& tried,
                      const WindowSessionPlaces& places) {
  if (!failed.books.empty()) {
    StartScreen screen;
    screen.problem = failed.error;
    screen.heading = "Choose one of its books:";
    for (const std::string& folder : failed.books) {
      // The archive's names may hold anything: one line each.
      const std::string label = folder.empty() ? "the book in its root" : OneLine(folder) + "/";
      screen.items.push_back({label, BookChoice{tried.path, folder, false}});
    }
    return screen;
  }
  std::vector<StartScreenItem> shelf;
  if (places.shelf != nullptr) shelf = ShelfItems(LoadShelf(*places.shelf));
  return ShelfScreen(failed.error, std::move(shelf), places.sample_book);
}

}  // namespace

int RunWindowSession(Host& host, OpenedBook first, BookChoice chosen, Printer& printer,
                     PcSetup setup, const WindowSessionPlaces& places, ModuleLoader& modules,
                     std::ostream& out, std::ostream& err) {
  setup.watch = places.watch;
  OpenedBook opened = std::move(first);
  bool ask = places.ask_first;
  for (;;) {
    BookChoice next;
    if (!opened.files) {
      StartScreen screen = ScreenFor(opened, chosen, places);
      screen.asking = std::exchange(ask, false);
      try {
        next = WaitForBook(host, screen);
      } catch (const CtrlBreakExit& ending) {
        return ending.Status();
      } catch (const ProgramExit&) {
        // Closed on the reason why the book could not be opened: a script
        // that started folio learns it as from a run without a window.
        return opened.status;
      }
    } else {
      if (chosen.resume) setup.key_script.push_front(Key::Char(kResumeKey));
      try {
        StreamOutput out_text(out);
        StreamOutput err_text(err);
        const int status = RunPc(host, *opened.files, printer, setup, out_text, err_text);
        if (places.shelf != nullptr) ShelveBook(*places.shelf, chosen, *opened.files);
        return status;
      } catch (const BookDropped& drop) {
        // The viewer kept this book's page on leaving it.
        if (places.shelf != nullptr) ShelveBook(*places.shelf, chosen, *opened.files);
        next = BookChoice{drop.Path(), std::nullopt, false};
      }
      // The script's keys were read in the book left; its events stay.
      setup.key_script.clear();
      setup.append_events = true;
    }
    // The installed sample book is read, never written.
    const bool sample = places.sample_book && IsSameFolder(next.path, *places.sample_book);
    opened = OpenCheckedBook(next.path, places.state_folder, modules, sample, next.folder);
    chosen = std::move(next);
    host.NameBook(opened.files ? opened.title : kNoBookTitle);
    if (opened.files && places.book_opened) places.book_opened(opened.name);
    if (places.watch != nullptr) {
      if (opened.files) {
        places.watch->Follow(opened);
      } else {
        places.watch->Stop();
      }
    }
  }
}

}  // namespace folio
