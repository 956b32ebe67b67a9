#pragma once

#include <cstdint>

#include "pc/host.h"

namespace folio {

// A run without a window: no keyboard (keys come only from the script), no
// sound, and a simulated clock that starts at 0 and moves only by waits.
class HeadlessHost : public Host {
 public:
  bool HasKeyboard() const override { return false; }
  Key WaitKey(const Display& display) override;
  void Wait(uint32_t ms, const Display& display) override;
  uint64_t NowMs() const override { return now_ms_; }
  void StartTone(int /*hz*/) override {}
  void StopTone() override {}

 private:
  uint64_t now_ms_ = 0;
};

}  // namespace folio
