#include "sessions/start_screen.h"

#include <string>
#include <vector>

#include "pc/book_dropped.h"
#include "pc/book_file_changed.h"
#include "pc/display.h"
#include "pc/key.h"
#include "pc/runtime_error.h"

namespace folio {

namespace {

// Code page 437's double-line frame.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kAcross = '\xCD';
constexpr char kDown = '\xBA';

constexpr int kFrameRows = TextConsole::kRows - 1;  // the last row holds the prompt
constexpr int kMargin = 4;                          // from the frame to the words
constexpr int kTextWidth = TextConsole::kColumns - 2 * kMargin;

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
  console.Write(text);
}

}  // namespace

void WriteStartScreen(std::string_view problem, bool sample_book, TextConsole& console,
                      StartScreenPlace place) {
  console.ClrScr();
  DrawFrame(console);
  const std::string_view title = "f o l i o";
  console.GotoXY(static_cast<int>(TextConsole::kColumns - title.size()) / 2 + 1, 3);
  console.Write(title);
  WriteAt(6, "No book is open.", console);
  if (place == StartScreenPlace::kWebPage) {
    // The page opens zips and folders, and books of its own site by address.
    WriteAt(8, "To read one, choose its .zip or its folder below this screen,", console);
    WriteAt(9, "or drop it onto the page.", console);
    WriteAt(11, "A book on the same site opens by the page's address:", console);
    WriteAt(12, "  index.html?book=path/to/book.zip", console);
  } else {
    WriteAt(8, "To read one, drop its folder or archive onto this window:", console);
    WriteAt(9, "  .zip .lzh .lha .7z .tar .tar.gz .iso, or a floppy image .img .ima", console);
    WriteAt(11, "Or start folio with the book:  folio BOOK", console);
    WriteAt(12, "(folio --help lists the options)", console);
  }
  if (sample_book) WriteAt(14, "Or press Enter to read the sample book.", console);
  int row = 16;
  for (const std::string& line : Wrap(problem, kTextWidth)) {
    if (row >= kFrameRows) break;
    WriteAt(row++, line, console);
  }
  console.GotoXY(1, TextConsole::kRows);
  console.Write("Esc closes folio. ");
}

std::filesystem::path WaitForBook(Host& host, std::string_view problem,
                                  const std::optional<std::filesystem::path>& sample_book,
                                  StartScreenPlace place) {
  Display screen;
  screen.mode = VideoMode::kText;
  WriteStartScreen(problem, sample_book.has_value(), screen.text, place);
  for (;;) {
    try {
      const Key key = host.WaitKey(screen);
      if (key.ctrl_break) throw CtrlBreakExit();
      if (key == Key::Char(kEscKey)) throw QuitExit();
      if (sample_book && key == Key::Char(kEnterKey)) return *sample_book;
    } catch (const BookDropped& dropped) {
      return dropped.Path();
    } catch (const BookFileChanged&) {
      // The book left behind may still be watched: nothing of it is shown.
    }
  }
}

}  // namespace folio
