/*
 * Checks a book's file names before the viewer starts and returns a message with an exit status
 * when the book cannot be read, or nothing when it can. CheckBookNames looks for a case clash only
 * when the folder holds names differing only in case, then always ends in CheckBookMarkers, which
 * needs at least one marker file present.
 */
#include "sessions/book_refusal.h"

#include <vector>

#include "book_format/book_file_names.h"
#include "pc/dos_names.h"
#include "sessions/exit_statuses.h"

namespace folio {

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// `page "0", "help" or "goto"`.
std::string ListOfMarkers(const std::vector<std::string>& markers) {
  std::string list = "page";
  for (std::size_t i = 0; i < markers.size(); ++i) {
    // A comma goes before each later name and " or" before the last, so one marker gives `page
    // "0"` and an empty list just "page".
    if (i > 0) list += i + 1 == markers.size() ? " or" : ",";
    list += " " + Quoted(markers[i]);
  }
  return list;
}

}  // namespace

std::optional<BookRefusal> CheckBookNames(const BookFiles& files) {
  const std::vector<std::string> present = files.Names();
  // The thousand names the viewer may open are listed only for a folder
  // that has names differing only in case.
  if (!HasCaseTwins(present)) return CheckBookMarkers(files);
  if (const auto clash = FindCaseClash(ViewerFileNames(), present)) {
    return BookRefusal{Quoted(clash->first) + " and " + Quoted(clash->second) + " in " +
                           files.Where() +
                           " differ only in case, so folio cannot tell which to open: "
                           "rename or remove one",
                       kStatusUsage};
  }
  return CheckBookMarkers(files);
}

std::optional<BookRefusal> CheckBookMarkers(const BookFiles& files) {
  const std::vector<std::string> markers = BookMarkerNames();
  for (const std::string& marker : markers) {
    // Any one marker present passes the book; an empty marker list always refuses it.
    if (files.Exists(marker)) return std::nullopt;
  }
  return BookRefusal{"no book in " + files.Where() + ": found none of " + ListOfMarkers(markers) +
                         " (in any case of their names); open a book with folio BOOK",
                     kStatusNoInput};
}

}  // namespace folio
