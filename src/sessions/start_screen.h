#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host.h"
#include "pc/text_console.h"

namespace folio {

// A book to open from the start screen.
struct BookChoice {
  std::filesystem::path path;  // its folder, archive or image
  // Of an archive or image holding several books, the folder of the one
  // chosen; nothing while none is.
  std::optional<std::string> folder;
  // Back to the page it was left on at once, as R (RESUME) takes a reader.
  bool resume = false;
};

// One line of the start screen's list and the book it opens.
struct StartScreenItem {
  std::string label;
  BookChoice book;
};

// Where the start screen shows: each offers its own ways to open a book.
enum class StartScreenPlace { kWindow, kWebPage };

// What the start screen shows: why the last book tried could not be opened
// (`problem`, one line of any length), and books to choose from under a
// heading.
struct StartScreen {
  std::string problem;
  std::string heading;
  std::vector<StartScreenItem> items;
  bool asking = false;  // a folder asked for from the start (--choose)
  // A window offers dropping any book and the desktop's file chooser after
  // O (a file) or F (a folder), or a typed path where there is no chooser;
  // a web page its chooser and address (it has no paths to type).
  StartScreenPlace place = StartScreenPlace::kWindow;
};

// The most items the list shows; the rest are left out.
inline constexpr std::size_t kStartScreenItems = 9;

// Draws the start screen with item `highlighted` marked and, while the
// reader types a path, that prompt on the last row; `choosing`: the
// desktop's file chooser is open, and the last row says so. While a path is
// typed or the chooser is open no item is marked: Enter opens none.
void WriteStartScreen(const StartScreen& screen, std::size_t highlighted,
                      const std::optional<std::string>& typed_path, bool choosing,
                      TextConsole& console);
// The same with no chooser open.
void WriteStartScreen(const StartScreen& screen, std::size_t highlighted,
                      const std::optional<std::string>& typed_path, TextConsole& console);

// The start screen that lists the books read before (`shelf`, newest first)
// and the installed `sample_book` when there is one.
StartScreen ShelfScreen(std::string problem, std::vector<StartScreenItem> shelf,
                        const std::optional<std::filesystem::path>& sample_book);

// The start screen as ShelfScreen draws it with no book read before.
void WriteStartScreen(std::string_view problem, bool sample_book, TextConsole& console);

// Shows the start screen until a book is chosen: a folder or archive dropped
// onto the window, an item of the list (Up and Down move the mark, Enter
// opens it), or one chosen in the desktop's file chooser after O (a file)
// or F (a folder) (Esc closes it); where the host has no chooser or none
// answers, a path typed instead (Enter opens it, Esc goes back to the
// list). Esc ends the run (QuitExit), as do Ctrl+Break (CtrlBreakExit) and
// closing the window (WindowClosed).
BookChoice WaitForBook(Host& host, const StartScreen& screen);

}  // namespace folio
