/*
 * Trims trailing bytes up to space, then shows the remaining control bytes and DEL as "?".
 */
#include "pc/one_line.h"

namespace folio {

std::string OneLine(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  std::string line(text);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = '?';
  }
  return line;
}

}  // namespace folio
