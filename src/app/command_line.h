#pragma once

#include <optional>
#include <string>
#include <vector>

namespace folio {

// The options as given, before any of them is checked against the disk.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::string> book;  // from --book DIR or a plain BOOK
  bool book_is_plain = false;       // given as a plain BOOK
  std::optional<std::string> keys;
  std::optional<std::string> keys_file;
  std::optional<std::string> shots;
  std::optional<std::string> events;
  std::optional<std::string> printer;
};

struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // one line naming the bad argument; empty when all is well
};

// Reads the arguments after the program's name. Options take their value as
// the next argument or after "=" (--book=DIR); the one argument that is not
// an option is the book, as --book would give it. Parsing stops at the first
// bad argument; --help and --version seen before it still count.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();
std::string VersionText();

}  // namespace folio
