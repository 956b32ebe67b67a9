#include "platform/sdl/window_host.h"

namespace folio {

// Until the window host is built, every window run finds no display.
std::unique_ptr<Host> MakeWindowHost(const std::string& /*title*/, std::string& error) {
  error = "no display";
  return nullptr;
}

}  // namespace folio
