#pragma once

#include <ostream>
#include <string>

#include "pc/host.h"
#include "pc/watch_report.h"
#include "sessions/open_book.h"

namespace folio {

// --watch in a window: the book being read is watched in its folder
// through the host, and a file on screen that fails to load is named in
// the window's title and on standard error until what is on screen loads.
class BookWatch final : public WatchReport {
 public:
  BookWatch(Host& host, std::ostream& err) : host_(host), err_(err) {}

  // Watches `book` from now on (the book before no longer). A book read
  // whole into memory, or a folder the host cannot watch, is said so in one
  // line on `err`, and the run goes on without watching.
  void Follow(const OpenedBook& book);
  // Watches nothing from now on (no book is open).
  void Stop();

  void Failed(const RunTimeError& error) override;
  void Loaded() override;

 private:
  Host& host_;
  std::ostream& err_;
  std::string title_;    // the window's title while nothing fails
  std::string failure_;  // what the title names; empty when nothing fails
};

}  // namespace folio
