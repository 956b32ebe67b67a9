#include "sessions/start_screen.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "pc/book_dropped.h"
#include "pc/book_file_changed.h"
#include "pc/display.h"
#include "pc/file_chooser_closed.h"
#include "pc/key.h"
#include "pc/runtime_error.h"

namespace folio {

namespace {

// Code page 437's double-line frame and the pointer that marks an item.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kAcross = '\xCD';
constexpr char kDown = '\xBA';
constexpr char kPointer = '\x10';

constexpr int kFrameRows = TextConsole::kRows - 1;  // the last row holds the prompt
constexpr int kMargin = 4;                          // from the frame to the words
constexpr int kTextWidth = TextConsole::kColumns - 2 * kMargin;
constexpr int kNoBookRow = 5;
constexpr int kProblemRows = 3;  // below it
constexpr int kHeadingRow = 10;
constexpr int kHelpRow = 20;

// The longest path the prompt takes: more than any folder's path.
constexpr std::size_t kTypedPathLimit = 4096;
constexpr std::string_view kPrompt = "Open: ";

// `text` broken at blanks into lines of at most `width` characters; a word
// longer than that is cut.
std::vector<std::string> Wrap(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    std::size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = width;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

void DrawFrame(TextConsole& console) {
  const std::string across(TextConsole::kColumns - 2, kAcross);
  console.GotoXY(1, 1);
  console.Write(std::string(1, kTopLeft) + across + kTopRight);
  for (int row = 2; row < kFrameRows; ++row) {
    console.GotoXY(1, row);
    console.Write(std::string(1, kDown));
    console.GotoXY(TextConsole::kColumns, row);
    console.Write(std::string(1, kDown));
  }
  console.GotoXY(1, kFrameRows);
  // The last cell moves the cursor to the next row, which is on the screen.
  console.Write(std::string(1, kBottomLeft) + across + kBottomRight);
}

void WriteAt(int row, std::string_view text, TextConsole& console) {
  console.GotoXY(kMargin + 1, row);
  console.Write(text.substr(0, kTextWidth));
}

// The last row: the prompt with the end of the typed path, or what the keys
// do.
void WriteLastRow(bool items, bool typed_paths, const std::optional<std::string>& typed_path,
                  bool choosing, TextConsole& console) {
  console.GotoXY(1, TextConsole::kRows);
  if (choosing) {
    console.Write("The desktop's file chooser is open; Esc goes back. ");
    return;
  }
  if (typed_path) {
    // The last column stays free for the cursor, which would scroll the
    // screen from there.
    const std::size_t room = TextConsole::kColumns - 1 - kPrompt.size();
    std::string_view shown = *typed_path;
    if (shown.size() > room) shown.remove_prefix(shown.size() - room);
    console.Write(std::string(kPrompt) + std::string(shown));
    return;
  }
  if (!typed_paths) {
    console.Write(items ? "Up, Down and Enter open a book; Esc closes folio. "
                        : "Esc closes folio. ");
    return;
  }
  console.Write(items
                    ? "Up, Down, Enter open a book; O opens a file, F a folder; Esc closes folio. "
                    : "O opens a book's file, F its folder; Esc closes folio. ");
}

// Where a typed path leads: "~/" at its start is the reader's home.
std::filesystem::path TypedPath(const std::string& typed) {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/' && (typed == "~" || typed.starts_with("~/")))
    return std::filesystem::path(home) / typed.substr(typed.size() > 1 ? 2 : 1);
  return typed;
}

}  // namespace

void WriteStartScreen(const StartScreen& screen, std::size_t highlighted,
                      const std::optional<std::string>& typed_path, TextConsole& console) {
  WriteStartScreen(screen, highlighted, typed_path, false, console);
}

void WriteStartScreen(const StartScreen& screen, std::size_t highlighted,
                      const std::optional<std::string>& typed_path, bool choosing,
                      TextConsole& console) {
  console.ClrScr();
  DrawFrame(console);
  const std::string_view title = "f o l i o";
  console.GotoXY(static_cast<int>(TextConsole::kColumns - title.size()) / 2 + 1, 3);
  console.Write(title);
  WriteAt(kNoBookRow, "No book is open.", console);
  const std::vector<std::string> problem = Wrap(screen.problem, kTextWidth);
  for (int line = 0; line < kProblemRows && line < static_cast<int>(problem.size()); ++line)
    WriteAt(kNoBookRow + 1 + line, problem[static_cast<std::size_t>(line)], console);
  if (!screen.items.empty()) {
    WriteAt(kHeadingRow, screen.heading, console);
    for (std::size_t i = 0; i < screen.items.size() && i < kStartScreenItems; ++i) {
      // The mark shows what Enter opens: nothing of the list while a path
      // is typed or the desktop's chooser is open.
      const bool marked = i == highlighted && !typed_path && !choosing;
      const std::string mark = marked ? std::string(1, kPointer) + " " : "  ";
      WriteAt(kHeadingRow + 1 + static_cast<int>(i), mark + screen.items[i].label, console);
    }
  }
  const bool typed_paths = screen.place == StartScreenPlace::kWindow;
  if (typed_paths) {
    WriteAt(kHelpRow, "To read another, drop its folder, archive (.zip .lzh .lha .7z .tar",
            console);
    WriteAt(kHelpRow + 1, ".tar.gz .iso) or floppy image (.img .ima) onto this window,", console);
    WriteAt(kHelpRow + 2, "or start folio with it: folio BOOK (folio --help lists the options)",
            console);
  } else {
    // The page opens zips and folders, those it kept from before, and books
    // of its own site by address.
    WriteAt(kHelpRow, "To read another, choose its .zip or its folder below this screen, or one",
            console);
    WriteAt(kHelpRow + 1, "kept there since you read it, or drop it onto the page. A book on the",
            console);
    WriteAt(kHelpRow + 2, "same site opens by address: index.html?book=path/to/book.zip", console);
  }
  WriteLastRow(!screen.items.empty(), typed_paths, typed_path, choosing, console);
}

StartScreen ShelfScreen(std::string problem, std::vector<StartScreenItem> shelf,
                        const std::optional<std::filesystem::path>& sample_book) {
  StartScreen screen;
  screen.problem = std::move(problem);
  screen.heading =
      shelf.empty() ? "Press Enter to read the sample book:" : "Books read before, the last first:";
  screen.items = std::move(shelf);
  if (sample_book) {
    // Kept in sight however long the shelf.
    if (screen.items.size() >= kStartScreenItems) screen.items.resize(kStartScreenItems - 1);
    screen.items.push_back({"The folio Book, the sample book that comes with folio",
                            BookChoice{*sample_book, std::nullopt, false}});
  }
  if (screen.items.empty()) screen.heading.clear();
  return screen;
}

void WriteStartScreen(std::string_view problem, bool sample_book, TextConsole& console) {
  const std::optional<std::filesystem::path> sample =
      sample_book ? std::optional<std::filesystem::path>("book") : std::nullopt;
  WriteStartScreen(ShelfScreen(std::string(problem), {}, sample), 0, std::nullopt, console);
}

BookChoice WaitForBook(Host& host, const StartScreen& screen) {
  const std::size_t items = std::min(screen.items.size(), kStartScreenItems);
  std::size_t highlighted = 0;
  std::optional<std::string> typed;
  StartScreen shown = screen;
  // The desktop's file chooser is open over the window; closed however this
  // ends.
  struct Chooser {
    Host& host;
    bool open = false;
    ~Chooser() {
      if (open) host.CloseFileChooser();
    }
    // The desktop's chooser, or the typed path where the host has none.
    void Open(bool folders, std::optional<std::string>& typed) {
      std::string why;
      open = host.OpenFileChooser(folders, why);
      if (!open) typed.emplace();
    }
  } chooser{host};
  // --choose asks for a folder, as the desktop entry's "Open a folder".
  if (screen.asking) chooser.Open(true, typed);
  Display display;
  display.mode = VideoMode::kText;
  for (;;) {
    WriteStartScreen(shown, highlighted, typed, chooser.open, display.text);
    try {
      const Key key = host.WaitKey(display);
      if (key.ctrl_break) throw CtrlBreakExit();
      if (chooser.open) {
        if (key == Key::Char(kEscKey)) {
          host.CloseFileChooser();
          chooser.open = false;
        }
        continue;
      }
      if (typed) {
        if (key == Key::Char(kEscKey)) {
          typed.reset();
        } else if (key == Key::Char(kEnterKey)) {
          if (!typed->empty()) return BookChoice{TypedPath(*typed), std::nullopt, false};
        } else if (key == Key::Char(kBackspaceKey)) {
          if (!typed->empty()) typed->pop_back();
        } else if (key.length == 1 && key.bytes[0] >= 32 && key.bytes[0] < 127 &&
                   typed->size() < kTypedPathLimit) {
          typed->push_back(static_cast<char>(key.bytes[0]));
        }
        continue;
      }
      if (key == Key::Char(kEscKey)) throw QuitExit();
      if (screen.place == StartScreenPlace::kWindow) {
        if (key == Key::Char('o') || key == Key::Char('O')) chooser.Open(false, typed);
        if (key == Key::Char('f') || key == Key::Char('F')) chooser.Open(true, typed);
        if (chooser.open || typed) continue;
      }
      if (items == 0) continue;
      if (key == Key::Extended(kUpScan)) highlighted = (highlighted + items - 1) % items;
      if (key == Key::Extended(kDownScan)) highlighted = (highlighted + 1) % items;
      if (key == Key::Char(kEnterKey)) return screen.items[highlighted].book;
    } catch (const BookDropped& dropped) {
      return BookChoice{dropped.Path(), std::nullopt, false};
    } catch (const FileChooserClosed& closed) {
      chooser.open = false;
      // Without a chooser the reader types the path; a cancel goes back to
      // the list, saying why when it was not the reader's.
      if (closed.Unavailable()) {
        typed.emplace();
      } else if (!closed.Why().empty()) {
        shown.problem = closed.Why();
      }
    } catch (const BookFileChanged&) {
      // The book left behind may still be watched: nothing of it is shown.
    }
  }
}

}  // namespace folio
