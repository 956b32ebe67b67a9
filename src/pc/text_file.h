#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pc/dos_string.h"

namespace folio {

// Ctrl-Z: DOS text ends at the first of these, whatever follows it.
inline constexpr char kDosTextEnd = 26;

// Reads DOS text: a line ends at CR and a LF right after it is skipped (a
// lone LF is an ordinary character); the file ends at its last byte or at a
// Ctrl-Z; a line keeps at most 80 characters and the rest is skipped.
class TextReader {
 public:
  explicit TextReader(std::string bytes);

  bool Eof() const;
  // The next line; past the end, an empty line.
  std::string ReadLine();
  // The same into `line`, whose storage is reused from line to line.
  void ReadLine(std::string& line);

 private:
  std::string bytes_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
};

}  // namespace folio
