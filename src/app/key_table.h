#pragma once

#include <span>
#include <string>
#include <string_view>

namespace folio {

// One row of the keys the viewer obeys: on which screen, the keys (as a
// reader names them, letters in capitals: either case works), and what they
// do there.
struct KeyRow {
  std::string_view screen;
  std::span<const std::string_view> keys;
  std::string_view does;
};

// Every key the viewer obeys, screen by screen, and the window's own: the
// one table that --help, the README and the manual list.
std::span<const KeyRow> ViewerKeys();

// The table as --help shows it: a heading for each screen, then its rows.
std::string KeyTableText();

}  // namespace folio
