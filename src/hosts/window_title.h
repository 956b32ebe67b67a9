#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace folio {

// The window's title from its parts: the book's own ("folio - book.zip"),
// where the reader is ("page 12 of 77", "help", "index", "chart parts"),
// and a notice for the moment ("printed to lpt1.prn"), each left out when
// empty: "folio - book.zip - page 12 of 77 - printed to lpt1.prn".
std::string ComposeWindowTitle(std::string_view book, std::string_view place,
                               std::string_view notice);

// The parts of a window's title as they are told, one at a time.
class WindowTitle {
 public:
  // The book's title. While the book is being read (`reading`), one that
  // extends its own with " - " and more (--watch naming a file that failed
  // to load) keeps the book and makes the rest the notice; any other is a
  // new book, with no place yet. Whether it was a new book.
  bool NameBook(const std::string& title, bool reading);
  void SetPlace(std::string place) { place_ = std::move(place); }
  void SetNotice(std::string notice) { notice_ = std::move(notice); }
  std::string Text() const { return ComposeWindowTitle(book_, place_, notice_); }

 private:
  std::string book_;
  std::string place_;
  std::string notice_;
};

}  // namespace folio
