#pragma once

#include <string_view>

#include "page/page_memory.h"
#include "pc/book_files.h"
#include "pc/speaker.h"
#include "pc/surface.h"

namespace folio {

// Opens the book file `page_file`, carries out its script on `surface` and
// closes it. Callers clear the screen first. A file that cannot be read is a
// run-time error.
void PaintPage(std::string_view page_file, Surface& surface, Speaker& speaker,
               const BookFiles& files, PageMemory& memory);

}  // namespace folio
