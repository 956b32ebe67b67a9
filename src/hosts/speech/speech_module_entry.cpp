// The entry of the speech module, the shared library that holds speech
// through speech-dispatcher and the library that talks to it.

#include <memory>
#include <string>

#include "hosts/speech/dispatcher_speech.h"
#include "hosts/speech_module.h"

namespace folio {
namespace {

class DispatcherSpeechModule final : public SpeechModule {
 public:
  constexpr DispatcherSpeechModule() = default;
  std::unique_ptr<Speech> OpenSpeech(std::string& error) const override {
    return OpenDispatcherSpeech(error);
  }
};

constexpr DispatcherSpeechModule kSpeechModule;

}  // namespace
}  // namespace folio

extern "C" const folio::SpeechModule* folio_speech_module(int revision) {
  return revision == folio::SpeechModule::kRevision ? &folio::kSpeechModule : nullptr;
}
