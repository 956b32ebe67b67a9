/*
 * Finds the first error folio check reports for one page script and turns it into a one-line hint.
 * The file kind comes from its name, matched with SameDosName against the help and goto names.
 * Checking paints in a PaintingRoom, either made for a single call or shared by every call of the
 * finder that FirstErrorHints returns.
 */
#include "author/watch_hints.h"

#include <memory>

#include "book_format/book_index.h"
#include "check/book_check.h"
#include "pc/dos_names.h"
#include "pc/one_line.h"

namespace folio {

namespace {

std::string FirstErrorIn(std::string_view name, std::string_view bytes, PaintingRoom& room) {
  BookFileKind kind = BookFileKind::kPage;
  if (SameDosName(name, kHelpFileName)) kind = BookFileKind::kHelp;
  if (SameDosName(name, kGotoFileName)) kind = BookFileKind::kIndex;
  for (const Finding& finding : CheckBookFile(std::string(name), kind, bytes, room)) {
    if (finding.severity != Severity::kError) continue;
    std::string hint = finding.file;
    if (finding.line > 0)
      hint += ":" + std::to_string(finding.line) + ":" + std::to_string(finding.column);
    return OneLine(hint + ": error: " + finding.message);
  }
  return {};
}

}  // namespace

std::string FirstErrorHint(std::string_view name, std::string_view bytes) {
  PaintingRoom room;
  return FirstErrorIn(name, bytes, room);
}

std::function<std::string(std::string_view name, std::string_view bytes)> FirstErrorHints() {
  auto room = std::make_shared<PaintingRoom>();
  return [room](std::string_view name, std::string_view bytes) {
    return FirstErrorIn(name, bytes, *room);
  };
}

}  // namespace folio
