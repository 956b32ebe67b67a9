/*
 * Builds a starter book as a map from file name to file text, with every line ended by CR LF. Each
 * page number from kFirstPage to kLastPage first gets a placeholder page. Pages 0, 1 and 2 are
 * then overwritten with pages that show commands at work. Help, the index and two chart files are
 * added last. The order matters: the placeholders are written first so that the example pages
 * replace whatever the loop put under their names.
 */
#include "check/skeleton_book.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "book_format/book_index.h"
#include "book_format/book_pages.h"
#include "book_format/chart_lines.h"
#include "book_format/menu_bar_rows.h"
#include "book_format/text_grid.h"

namespace folio {

namespace {

// CR LF follows every line, the last one included.
std::string DosText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The output is cut to 95 characters by the 96-byte buffer. `b` defaults to 0 for formats that
// read one number.
std::string Printed(const char* format, int a, int b = 0) {
  std::array<char, 96> line{};
  std::snprintf(line.data(), line.size(), format, a, b);
  return line.data();
}

// "~" closes each big text's line and the text block.
std::string TitlePage() {
  return DosText({
      "* Page 0, the title page. A line that selects no command is skipped, so",
      "* lines like these are notes. Numbers start at a column fixed for each",
      "* command; the word before them only pads the line to that column.",
      "rectangle 0/0/639/185",
      "bi 5C 320/50",
      "My Book",
      "bi 2C 320/110",
      "by its author",
      "text 216/150",
      "N: next page   G: index",
      "~",
  });
}

// The empty line ends the "lines" block before "circle". The flood seed is the circle's centre,
// inside its closed outline.
std::string LinesPage() {
  return DosText({
      "* Page 1: a block of lines. \"lines\" reads x1/y1/x2/y2 from column 1 of",
      "* each line after it; only an empty line ends the block.",
      "rectangle 0/0/639/185",
      "text 24/16",
      "Lines, a circle and a fill",
      "~",
      "lines",
      "40/40/600/40",
      "40/176/600/176",
      "",
      "circle 320/108/50",
      "* \"choose\" reads its pattern from column 14 (11: close dots).",
      "choose fill  11",
      "flood 320/108",
  });
}

// The empty line ends the tune, so "delay" is read as a command again.
std::string SoundPage() {
  return DosText({
      "* Page 2: sound. Each line after \"sound\" is a tone in Hz and how long it",
      "* lasts in ms; 0 Hz is a rest. An empty line ends the tune.",
      "rectangle 0/0/639/185",
      "text 24/16",
      "A short tune, then a pause of half a second",
      "~",
      "sound",
      "440/200",
      "0/50",
      "660/300",
      "",
      "delay 500",
  });
}

// The notes take kMenuBarTop and kTextGrid from the constants, so they stay true if those change.
std::string PlainPage(int page) {
  return DosText({
      "* A page to write. Text blocks begin at the x/y after \"text\" (column 6)",
      "* and end at a line that is exactly \"~\". Keep text above y " +
          std::to_string(kMenuBarTop) + ": the menu",
      "* bar covers the rows below.",
      "rectangle 0/0/639/185",
      "text 24/16",
      Printed("Page %d", page),
      "~",
      "text 24/40",
      "Write this page's words here: each line is a row of",
      std::to_string(kTextGrid) + " pixels, each character a column of " +
          std::to_string(kTextGrid) + " pixels.",
      "~",
  });
}

// The rectangle runs to row 199, not 185, because help has no menu bar over it.
std::string HelpPage() {
  return DosText({
      "* help: shown by HELP on the whole screen, with no menu bar.",
      "rectangle 0/0/639/199",
      "bi 2C 320/24",
      "Help",
      "text 48/60",
      "N, Down    next page          B, Up     page before",
      "G          index              S         search",
      "H, F1      this help          C         colour",
      "R          resume             Q, Esc    quit",
      "Left, Right choose a button   Enter     run it",
      "~",
  });
}

// Each entry's typed text is read as its number. An entry with no chart names its page. A chart
// entry is labelled chart 1 when it opens the same file as entry 13, and chart 2 otherwise.
std::string IndexPage() {
  std::string text = DosText({
      "* goto: the index. folio frames it, paints this file and reads the",
      "* number of an entry; where each entry leads is fixed in folio.",
      "bi 2C 320/20",
      "Index",
      "text 112/40",
  });
  for (const GotoEntry& entry : kGotoEntries) {
    const int number = std::stoi(std::string(entry.typed));
    text += entry.chart.empty()
                ? Printed("%2d  Chapter ................... page %2d\r\n", number, entry.page)
                : Printed("%2d  Chart %d ...................... chart\r\n", number,
                          entry.chart == kGotoEntries[13].chart ? 1 : 2);
  }
  // The closing "~" ends the text block opened by "text 112/40".
  return text + "~\r\n";
}

std::string Chart(std::string_view title) {
  std::string text = DosText({
      title,
      "A chart is plain text shown 20 lines at a time: at most " + std::to_string(kChartLines) +
          " lines of",
      "fewer than 80 characters. The reader scrolls with the arrow keys.",
      "",
      "  No.  Item                     Note",
      "  ---  -----------------------  --------------------------------",
  });
  // Eighteen rows, padded by %-2d, fill the chart under its title, notes and header.
  for (int row = 1; row <= 18; ++row)
    text += Printed("  %3d  Item %-2d                  ...\r\n", row, row);
  return text;
}

}  // namespace

std::map<std::string, std::string, std::less<>> SkeletonBook() {
  std::map<std::string, std::string, std::less<>> book;
  for (int16_t page = kFirstPage; page <= kLastPage; ++page)
    book[PageFileName(page)] = PlainPage(page);
  book[PageFileName(0)] = TitlePage();
  book[PageFileName(1)] = LinesPage();
  book[PageFileName(2)] = SoundPage();
  book[std::string(kHelpFileName)] = HelpPage();
  book[std::string(kGotoFileName)] = IndexPage();
  // The chart files take the names that index entries 13 and 14 open, so the index always leads to
  // existing files.
  book[std::string(kGotoEntries[13].chart)] = Chart("CHART 1 (index entry 14)");
  book[std::string(kGotoEntries[14].chart)] = Chart("CHART 2 (index entry 15)");
  return book;
}

}  // namespace folio
