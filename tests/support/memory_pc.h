#pragma once

// A PC in-process over a book held in memory, for tests that run parts of
// the viewer without the binary.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/memory_book_files.h"
#include "platform/memory_printer.h"
#include "platform/pc.h"
#include "platform/runtime_error.h"

namespace folio::testing {

// The one fake host of the tests: a clock that only moves on pauses, and a
// record of what the speaker and the pauses asked of it, in order. Made
// plain, it has no keyboard of its own (a headless run); made as a window,
// its reader presses `keys` once the script is used up and then closes it.
class RecordingHost : public Host {
 public:
  RecordingHost() = default;
  static RecordingHost Window(std::deque<Key> keys) {
    RecordingHost host;
    host.window_ = true;
    host.window_keys_ = std::move(keys);
    return host;
  }

  bool HasKeyboard() const override { return window_; }
  Key WaitKey(const Display&) override {
    if (!window_) throw KeyScriptEnded();
    if (window_keys_.empty()) throw WindowClosed();
    const Key key = window_keys_.front();
    window_keys_.pop_front();
    return key;
  }
  void Wait(uint32_t ms, const Display&) override {
    now_ms_ += ms;
    log.push_back("wait " + std::to_string(ms));
  }
  uint64_t NowMs() const override { return now_ms_; }
  void StartTone(int hz) override { log.push_back("tone " + std::to_string(hz)); }
  void StopTone() override { log.push_back("silence"); }

  std::vector<std::string> log;

 private:
  uint64_t now_ms_ = 0;
  bool window_ = false;
  std::deque<Key> window_keys_;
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
