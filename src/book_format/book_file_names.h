#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace folio {

// The book file that keeps the reader's position between runs.
inline constexpr std::string_view kResumeFileName = "resume";

// The files the viewer reads as the book: pages "0" to "77", "help", "goto"
// and the charts the index leads to. These are what folio check reads.
std::vector<std::string> BookFileNames();

// Every file the viewer opens or writes by name: the book's files and
// "resume". A clash of case among these is what matters at start-up; other
// files in the book are never opened.
std::vector<std::string> ViewerFileNames();

// The files of which a book holds at least one: without any of them, what
// was given is not a book.
std::vector<std::string> BookMarkerNames();

}  // namespace folio
