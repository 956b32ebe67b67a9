/*
 * Passes each ended print job on, then notes in the window's title where it went.
 */
#include "sessions/print_notice.h"

namespace folio {

std::string PrintedNotice(std::string_view where) { return "printed to " + std::string(where); }

void NoticedPrinter::EndJob() {
  printer_.EndJob();
  host_.NoteInTitle(PrintedNotice(where_()), kPrintNoticeMs);
}

}  // namespace folio
