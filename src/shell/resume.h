#pragma once

#include <cstdint>
#include <optional>

#include "book_format/book_file_names.h"
#include "pc/book_files.h"
#include "pc/pc.h"

namespace folio {

// Writes `page` to the resume file in its format; the file ends holding
// either its old contents or the new ones. The DOS error code, 0 on success.
int RecordResumePosition(int16_t page, BookFiles& files);

// The page the resume file holds (unclamped), or nothing when the file
// cannot be read.
std::optional<int16_t> ReadResumePosition(const BookFiles& files);

// Records `current_page` for RESUME, telling the reader for a while when
// that fails, leaves graphics mode and ends the program (throws QuitExit).
[[noreturn]] void Quit(int16_t current_page, Pc& pc);

}  // namespace folio
