#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/window_look.h"

namespace folio {

// What a run does: show the book (no command word), or one of the author's
// tools named by the first plain argument.
enum class Subcommand { kView, kCheck, kRender, kExport, kNew };

// How `folio check` writes what it finds.
enum class CheckFormat { kText, kJson };

// The options as given, before any of them is checked against the disk.
struct CommandLine {
  Subcommand command = Subcommand::kView;
  bool help = false;
  bool version = false;
  bool headless = false;
  bool watch = false;               // --watch: repaint what is on screen when its file changes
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
  // --desktop: started by the desktop (its entry says so), where nobody
  // looks for lpt1.prn: print-outs go to a PDF named after the book in the
  // reader's documents folder unless --printer says otherwise.
  bool desktop = false;
  // --choose: the window opens on the start screen asking for a book's path
  // (the desktop's "Open a folder").
  bool choose = false;
  CheckFormat format = CheckFormat::kText;  // check: --format text|json
  bool fix = false;                         // check: --fix
  std::optional<std::string> out;           // render: --out DIR
  std::optional<std::string> sheet;         // render: --sheet FILE.png
  int scale = 0;                            // render: --scale N, 0 for 640x200
  std::vector<std::string> pages;           // render, export: the PAGE arguments, as given
  std::optional<std::string> pdf;           // export: --pdf FILE
  std::optional<std::string> html;          // export: --html DIR
  bool partial = false;                     // export: --partial, a book that lacks files
};

// The largest --scale: 640x480 a step, so 3840x2880 at most.
inline constexpr int kLargestRenderScale = 6;

}  // namespace folio
