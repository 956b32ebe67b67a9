#include "author/watch_hints.h"

#include "book_format/book_index.h"
#include "check/book_check.h"
#include "pc/dos_names.h"
#include "pc/one_line.h"

namespace folio {

std::string FirstErrorHint(std::string_view name, std::string_view bytes) {
  BookFileKind kind = BookFileKind::kPage;
  if (SameDosName(name, kHelpFileName)) kind = BookFileKind::kHelp;
  if (SameDosName(name, kGotoFileName)) kind = BookFileKind::kIndex;
  for (const Finding& finding : CheckBookFile(std::string(name), kind, bytes)) {
    if (finding.severity != Severity::kError) continue;
    std::string hint = finding.file;
    if (finding.line > 0)
      hint += ":" + std::to_string(finding.line) + ":" + std::to_string(finding.column);
    return OneLine(hint + ": error: " + finding.message);
  }
  return {};
}

}  // namespace folio
