/*
 * Adds CR LF line endings on top of each printer's own Write.
 */
#include "pc/printer.h"

#include <string>

namespace folio {

void Printer::WriteLine(std::string_view bytes) {
  std::string line(bytes);
  line += "\r\n";
  Write(line);
}

}  // namespace folio
