#include "hosts/fatal_screen.h"

namespace folio {

void WriteFatalScreen(std::string_view report, std::string_view cause, TextConsole& console) {
  console.ClrScr();
  // The report already ends its line, as it did on the DOS console.
  console.Write(report);
  if (!cause.empty()) {
    console.Write("folio: ");
    console.WriteLine(cause);
  }
  console.WriteLine();
  console.Write("Press any key to close folio.");
}

}  // namespace folio
