/*
 * Composes the window title from its parts and sorts a newly named title into either a new book or
 * a notice on the current one.
 */
#include "hosts/window_title.h"

namespace folio {

namespace {

constexpr std::string_view kBetween = " - ";

}  // namespace

std::string ComposeWindowTitle(std::string_view book, std::string_view place,
                               std::string_view notice) {
  std::string title(book);
  for (std::string_view part : {place, notice}) {
    if (part.empty()) continue;
    if (!title.empty()) title += kBetween;
    title += part;
  }
  return title;
}

bool WindowTitle::NameBook(const std::string& title, bool reading) {
  const std::string extended = book_ + std::string(kBetween);
  // With book "a", naming "a - bad" while reading sets the notice to "bad" and keeps the place.
  if (reading && !book_.empty() && title.starts_with(extended)) {
    notice_ = title.substr(extended.size());
    return false;
  }
  notice_.clear();
  if (title == book_) return false;
  book_ = title;
  place_.clear();
  return true;
}

}  // namespace folio
