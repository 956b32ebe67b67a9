#pragma once

#include <string>
#include <vector>

namespace folio {

// Every file the viewer opens or writes by name: pages "0" to "77", "help",
// "goto", the charts the index leads to and "resume". A clash of case among
// these is what matters at start-up; other files in the book are never
// opened.
std::vector<std::string> ViewerFileNames();

// The files of which a book holds at least one: without any of them, what
// was given is not a book.
std::vector<std::string> BookMarkerNames();

}  // namespace folio
