/*
 * Maps a file name the viewer reads to a place in the book, and wraps a BookFiles so that each
 * Read or ReadStart first tells the host that place, then passes the read on unchanged.
 */
#include "sessions/place_telling_files.h"

#include <algorithm>

#include "book_format/book_index.h"
#include "book_format/book_pages.h"

namespace folio {

std::optional<BookPlace> PlaceOfFile(std::string_view name) {
  // A name PageNamed accepts is never matched against help, index or the charts.
  if (const std::optional<int16_t> page = PageNamed(name)) {
    return BookPlace{"page " + std::to_string(*page) + " of " + std::to_string(kLastPage)};
  }
  if (name == kHelpFileName) return BookPlace{"help"};
  if (name == kGotoFileName) return BookPlace{"index"};
  const std::vector<std::string_view> charts = ChartsOfTheIndex();
  if (std::find(charts.begin(), charts.end(), name) != charts.end()) {
    // Only charts set the text screen flag; every other place keeps it false.
    return BookPlace{"chart " + std::string(name), true};
  }
  return std::nullopt;
}

FileReadOutcome PlaceTellingFiles::Read(std::string_view name, std::string& bytes) const {
  // The host is told before the read, so the place is shown whether or not the read succeeds.
  Tell(name);
  return files_.Read(name, bytes);
}

FileReadOutcome PlaceTellingFiles::ReadStart(std::string_view name, std::string& bytes,
                                             std::size_t most) const {
  Tell(name);
  return files_.ReadStart(name, bytes, most);
}

void PlaceTellingFiles::Tell(std::string_view name) const {
  if (std::optional<BookPlace> place = PlaceOfFile(name))
    host_.ShowPlace(place->words, place->text_screen);
}

}  // namespace folio
