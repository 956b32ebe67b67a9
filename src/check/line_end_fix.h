#pragma once

#include <string>
#include <vector>

#include "pc/book_files.h"

namespace folio {

// What --fix did: the files it rewrote, and those it could not (with the
// DOS error code, in words).
struct LineEndFix {
  std::vector<std::string> changed;
  std::vector<std::string> failed;
};

// Rewrites every file the viewer reads whose lines end in LF alone (some or
// all of them) with CR LF line ends, each file all at once through the
// book's door; nothing else in the files changes, and other files are not
// touched.
LineEndFix FixLineEnds(BookFiles& files);

}  // namespace folio
