#pragma once

#include <functional>
#include <memory>

#include "hosts/speech.h"

namespace folio {

// Opens the speech that reads the screen aloud; nullptr when there is none,
// the reader having been told why by the opener.
using SpeechOpener = std::function<std::unique_ptr<Speech>()>;

// How a window reads its screen aloud: from the start or not, and where the
// speech comes from once asked for (with --speak, or Ctrl+Shift+S).
struct WindowSpeech {
  bool from_start = false;
  SpeechOpener open;  // empty: there is no speech to be had
};

}  // namespace folio
