#pragma once

#include <memory>
#include <string>

#include "hosts/speech.h"

namespace folio {

// Speech through speech-dispatcher, which is started if it is installed and
// not running; nullptr with `error` saying why when it cannot be reached.
std::unique_ptr<Speech> OpenDispatcherSpeech(std::string& error);

}  // namespace folio
