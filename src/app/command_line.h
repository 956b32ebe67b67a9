#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/window_look.h"

namespace folio {

// What a run does: show the book (no command word), or one of the author's
// tools named by the first plain argument.
enum class Subcommand { kView, kCheck, kRender, kExport, kNew };

// The command word of `command` ("check"); empty for kView.
std::string_view SubcommandWord(Subcommand command);

// How `folio check` writes what it finds.
enum class CheckFormat { kText, kJson };

// The options as given, before any of them is checked against the disk.
struct CommandLine {
  Subcommand command = Subcommand::kView;
  bool help = false;
  bool version = false;
  bool headless = false;
  bool watch = false;  // --watch: repaint what is on screen when its file changes
  std::optional<std::string> book;  // from --book DIR or a plain BOOK
  bool book_is_plain = false;       // given as a plain BOOK
  std::optional<std::string> keys;
  std::optional<std::string> keys_file;
  std::optional<std::string> shots;
  std::optional<std::string> events;
  std::optional<std::string> printer;
  // --monitor, --scaling: how the window shows the picture. Accepted with
  // --headless too, where there is no window for them to change.
  WindowLook look;
  // --speak: the window reads the screen aloud. Accepted with --headless,
  // which has no sound device.
  bool speak = false;
  CheckFormat format = CheckFormat::kText;  // check: --format text|json
  bool fix = false;                         // check: --fix
  std::optional<std::string> out;           // render: --out DIR
  std::optional<std::string> sheet;         // render: --sheet FILE.png
  int scale = 0;                            // render: --scale N, 0 for 640x200
  std::vector<std::string> pages;           // render, export: the PAGE arguments, as given
  std::optional<std::string> pdf;           // export: --pdf FILE
  std::optional<std::string> html;          // export: --html DIR
};

// The largest --scale: 640x480 a step, so 3840x2880 at most.
inline constexpr int kLargestRenderScale = 6;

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

std::string UsageText();
std::string VersionText();

}  // namespace folio
