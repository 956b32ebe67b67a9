#pragma once

#include <memory>
#include <string>

#include "platform/host.h"

namespace folio {

// The host of a run with a window, keyboard and speaker; nullptr with
// `error` saying why when no display can be opened.
std::unique_ptr<Host> MakeWindowHost(const std::string& title, std::string& error);

}  // namespace folio
