#pragma once

#include <memory>
#include <string>

#include "hosts/speech.h"

namespace folio {

// What the speech module hands back: speech through the desktop's speech
// service, with the library that talks to it behind it.
class SpeechModule {
 public:
  static constexpr const char* kModule = "folio-speech";
  static constexpr const char* kEntry = "folio_speech_module";
  static constexpr int kRevision = 1;

  // Speech connected to the service; nullptr with `error` saying why in one
  // line when the service cannot be reached.
  virtual std::unique_ptr<Speech> OpenSpeech(std::string& error) const = 0;

 protected:
  // The module's interface is a constant of the module's, never deleted.
  ~SpeechModule() = default;
};

}  // namespace folio

// The speech module's entry (see ModuleEntry).
extern "C" const folio::SpeechModule* folio_speech_module(int revision);
