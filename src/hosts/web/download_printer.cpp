/*
 * Ends each print job by handing the page every byte printed so far.
 */
#include "hosts/web/download_printer.h"

#include "hosts/web/page_calls.h"

namespace folio {

void DownloadPrinter::EndJob() {
  folio_page_printed(printed_.data(), static_cast<int>(printed_.size()));
}

}  // namespace folio
