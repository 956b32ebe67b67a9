#include "pc/headless_host.h"

#include "pc/runtime_error.h"

namespace folio {

Key HeadlessHost::WaitKey(const Display& /*display*/) {
  // Nobody is at a headless run's keyboard: asking it for a key is the end
  // of the script.
  throw KeyScriptEnded();
}

void HeadlessHost::Wait(uint32_t ms, const Display& /*display*/) { now_ms_ += ms; }

}  // namespace folio
