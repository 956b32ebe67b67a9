#pragma once

#include <cstddef>
#include <vector>

#include "book_format/command_layouts.h"
#include "check/book_text.h"

namespace folio {

// Which page script a file is: a page of the book (under the menu bar), the
// help page (the whole screen) or the index (inside its double frame).
enum class PageKind { kPage, kHelp, kIndex };

// A piece of a page script that can be painted by itself, in order: one
// command with the lines it reads (for the line and dot blocks, one data line
// with its command line), and where a finding about its drawing goes.
struct PageSegment {
  const CommandLayout* layout = nullptr;
  std::vector<std::size_t> lines;  // numbers of the lines it is made of
  std::size_t report_line = 0;
  std::size_t report_column = 1;
  // Painted, but what it draws is not reported: it only follows from a
  // mistake already reported in its block.
  bool quiet = false;
};

// Reads the page script the way the viewer does, line by line, and reports
// what would surprise its author: misplaced or unreadable numbers, lines that
// look like mistyped commands, blocks that do not end where they seem to,
// text off the screen or under the menu bar, tones and pauses that cannot be
// meant. Gives the script cut into the pieces the viewer carries out.
std::vector<PageSegment> CheckPageScript(const BookText& text, PageKind kind, Findings& findings);

}  // namespace folio
