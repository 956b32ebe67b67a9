#pragma once

#include <cstdint>
#include <string_view>

#include "pc/book_files.h"
#include "pc/keyboard.h"
#include "pc/printer.h"
#include "pc/text_console.h"
#include "textdocs/chart_memory.h"

namespace folio {

// Asks whether the printer is ready and, on Y, prints every line of the
// chart file `chart.file_name`. Ends with lines 1 to 20 on the screen and
// returns the answer, upper-cased; Esc after a print-out, which closes the
// chart.
uint8_t PrintChart(ChartMemory& chart, TextConsole& console, Keyboard& keyboard, Printer& printer,
                   const BookFiles& files);

}  // namespace folio
