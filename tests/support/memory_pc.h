#pragma once

// A PC in-process over a book held in memory, for tests that run parts of
// the viewer without the binary.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/memory_book_files.h"
#include "platform/memory_printer.h"
#include "platform/pc.h"
#include "platform/runtime_error.h"

namespace folio::testing {

// A host with a clock that only moves on pauses and no keyboard of its own;
// it records what the speaker and the pauses asked of it, in order.
class RecordingHost : public Host {
 public:
  bool HasKeyboard() const override { return false; }
  Key WaitKey(const Display&) override { throw KeyScriptEnded(); }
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
