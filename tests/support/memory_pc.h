#pragma once

// A PC in-process over a book held in memory, for tests that run parts of
// the viewer without the binary.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "pc/book_dropped.h"
#include "pc/book_file_changed.h"
#include "pc/host.h"
#include "pc/memory_book_files.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"
#include "pc/runtime_error.h"

namespace folio::testing {

// What the reader of a fake window does next: press a key, drop a book, or
// (writing the book with --watch) save a file of it, or delete one
// (`bytes` empty).
struct DropBook {
  std::filesystem::path path;
};
struct ChangeFile {
  std::string name;
  std::optional<std::string> bytes;
  std::optional<std::string> told{};  // the name the change is told by, when not `name`
};
using ReaderAction = std::variant<Key, DropBook, ChangeFile>;

// The down arrow: the key that walks the start screen's list of books.
inline constexpr Key kDownArrow = Key::Extended(kDownScan);

// The one fake host of the tests: a clock that only moves on pauses, and a
// record of what the speaker and the pauses asked of it, in order. Made
// plain, it has no keyboard of its own (a headless run); made as a window,
// its reader presses `keys` (or does `actions`) once the script is used up
// and then closes it.
class RecordingHost : public Host {
 public:
  RecordingHost() = default;
  static RecordingHost Window(std::deque<Key> keys) {
    return Reader(std::deque<ReaderAction>(keys.begin(), keys.end()));
  }
  static RecordingHost Reader(std::deque<ReaderAction> actions) {
    RecordingHost host;
    host.window_ = true;
    host.window_actions_ = std::move(actions);
    return host;
  }

  bool HasKeyboard() const override { return window_; }
  Key WaitKey(const Display& display) override {
    if (!window_) throw KeyScriptEnded();
    if (on_key_wait) on_key_wait(display);
    if (display.mode == VideoMode::kText) {
      std::string screen;
      for (int row = 1; row <= TextConsole::kRows; ++row)
        screen += display.text.RowText(row) + "\n";
      text_screens.push_back(std::move(screen));
    }
    if (window_actions_.empty()) throw WindowClosed();
    const ReaderAction action = window_actions_.front();
    window_actions_.pop_front();
    if (const auto* drop = std::get_if<DropBook>(&action)) throw BookDropped(drop->path);
    if (const auto* change = std::get_if<ChangeFile>(&action)) {
      if (disk != nullptr && change->bytes) disk->Put(change->name, *change->bytes);
      if (disk != nullptr && !change->bytes) disk->Remove(change->name);
      throw BookFileChanged(change->told.value_or(change->name));
    }
    return std::get<Key>(action);
  }
  bool WatchFolder(const std::filesystem::path& folder, std::string& /*error*/) override {
    watched_folders.push_back(folder);
    return true;
  }
  void NameBook(const std::string& title) override { titles.push_back(title); }
  void ShowFatalReport(const std::string& report, const std::string& cause) override {
    fatal_reports.push_back(report + cause);
  }
  void Wait(uint32_t ms, const Display&) override {
    now_ms_ += ms;
    log.push_back("wait " + std::to_string(ms));
  }
  uint64_t NowMs() const override { return now_ms_; }
  void StartTone(int hz) override { log.push_back("tone " + std::to_string(hz)); }
  void StopTone() override { log.push_back("silence"); }

  // Shown each screen a window's key is waited on, as a window host sees it.
  std::function<void(const Display&)> on_key_wait;
  std::vector<std::string> log;
  std::vector<std::string> text_screens;               // each text screen a key was waited for on
  std::vector<std::string> titles;                     // the books named, in order
  std::vector<std::string> fatal_reports;              // report and cause of each
  std::vector<std::filesystem::path> watched_folders;  // an empty one: watching ended
  // The book ChangeFile writes to; none when only the change is told.
  MemoryBookFiles* disk = nullptr;

 private:
  uint64_t now_ms_ = 0;
  bool window_ = false;
  std::deque<ReaderAction> window_actions_;
};

// The test book of WriteTestBook as file names and bytes.
std::map<std::string, std::string, std::less<>> TestBookFiles();

// A PC whose keyboard gives `keys` (key script syntax) and then ends the
// run, over the book `files`, printing into memory.
class MemoryPc {
 public:
  explicit MemoryPc(std::string_view keys = "",
                    std::map<std::string, std::string, std::less<>> book = {}, PcSetup setup = {});
  MemoryPc(const MemoryPc&) = delete;
  MemoryPc& operator=(const MemoryPc&) = delete;

  RecordingHost host;
  MemoryBookFiles files;
  MemoryPrinter printer;
  Pc pc;
};

}  // namespace folio::testing
