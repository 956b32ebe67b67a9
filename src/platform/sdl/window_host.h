#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"

namespace folio {

// The host of a run with a window, keyboard and speaker; nullptr with
// `error` saying why when no display can be opened.
std::unique_ptr<Host> MakeWindowHost(const std::string& title, std::string& error);

// Told on the window's thread each time a new picture has been presented:
// how a benchmark sees a key's result reach the screen.
using PresentObserver = std::function<void()>;
std::unique_ptr<Host> MakeWindowHost(const std::string& title, std::string& error,
                                     PresentObserver after_present);

}  // namespace folio
