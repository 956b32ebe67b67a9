#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "pc/host.h"
#include "pc/watch_report.h"
#include "sessions/open_book.h"

namespace folio {

// --watch in a window: the book being read is watched in its folder
// through the host, and a file on screen that fails to load is named in
// the window's title and on standard error until what is on screen loads.
class BookWatch final : public WatchReport {
 public:
  // The first mistake an author would want to know of in a page script
  // (`name`, holding `bytes`), in one line; empty when there is none.
  using HintFinder = std::function<std::string(std::string_view name, std::string_view bytes)>;

  // With `hints`, a page script on screen that loads but holds a mistake
  // (LF line ends that leave the page blank, say) has the first one named
  // in the title, and once on `err`, until it is mended.
  BookWatch(Host& host, std::ostream& err, HintFinder hints = {})
      : host_(host), err_(err), hints_(std::move(hints)) {}

  // Watches `book` from now on (the book before no longer). A book read
  // whole into memory, or a folder the host cannot watch, is said so in one
  // line on `err`, and the run goes on without watching.
  void Follow(const OpenedBook& book);
  // Watches nothing from now on (no book is open).
  void Stop();

  void Failed(const RunTimeError& error) override;
  void Loaded() override;
  void Shown(std::string_view file) override;

 private:
  Host& host_;
  std::ostream& err_;
  HintFinder hints_;
  const BookFiles* files_ = nullptr;  // the book followed
  std::string title_;                 // the window's title while nothing fails
  std::string failure_;               // what the title names; empty when nothing fails
  std::string hint_;                  // the mistake the title names; empty when none
  std::set<std::string> told_;        // the mistakes said on `err_` already
};

}  // namespace folio
