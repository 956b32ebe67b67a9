#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sessions/options.h"

namespace folio {

// The command word of `command` ("check"); empty for kView.
std::string_view SubcommandWord(Subcommand command);

struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // one line naming the bad argument; empty when all is well
};

// Reads the arguments after the program's name. Options take their value as
// the next argument or after "=" (--book=DIR). A first plain argument that
// is a command word (check, render, export, new) chooses that command; the
// one plain argument after it, or the one argument that is not an option,
// is the book, as --book would give it (for new, the folder to make). For
// render and export, a plain argument that is all digits or "help" is a
// PAGE (a folder of such a name is reached by a path, ./12), as is every
// plain argument after the book. Each option is accepted only by the
// commands it belongs to. Parsing stops at the first bad argument; --help
// and --version seen before it still count.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace folio
