#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

#include "pc/book_files.h"
#include "pc/display.h"
#include "pc/events.h"
#include "pc/host.h"
#include "pc/key.h"
#include "pc/keyboard.h"
#include "pc/printer.h"
#include "pc/shots.h"
#include "pc/speaker.h"
#include "pc/text_output.h"
#include "pc/video.h"
#include "pc/watch_report.h"

namespace folio {

// What a run asks of its PC beyond the doors it is given.
struct PcSetup {
  std::deque<Key> key_script;
  std::optional<std::filesystem::path> shots_dir;
  std::optional<std::filesystem::path> events_path;
  // A later book of the same run: its events follow the earlier ones.
  bool append_events = false;
  // --watch: a file on screen that fails to load is told here and the run
  // goes on; null in every other run, where it ends the run.
  WatchReport* watch = nullptr;
  // The DOS console's standard output, for what the program wrote there
  // before its screen was set up; null: nowhere.
  TextOutput* console = nullptr;
};

// The PC the viewer runs on. The viewer reaches the machine only through
// these members; the host behind them is a window or a headless run, the
// book's files a folder or memory, the printer a file or memory.
class Pc {
 public:
  Pc(Host& host, BookFiles& files, Printer& printer, const PcSetup& setup);

  Host& host;
  Display display;
  EventLog events;
  std::unique_ptr<ShotWriter> shots;
  Keyboard keyboard;
  Speaker speaker;
  Video video;
  Printer& printer;
  BookFiles& files;
  WatchReport* const watch;
  TextOutput* const console;
};

}  // namespace folio
