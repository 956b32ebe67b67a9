/*
 * Builds the window's speech setup, whose open callback loads the speech module and opens speech
 * only when called, writing one line to err for each way that can fail.
 */
#include "sessions/speech_loading.h"

#include <memory>
#include <string>

#include "hosts/speech_module.h"

namespace folio {

WindowSpeech WindowSpeechSetup(bool speak, ModuleLoader& modules, std::ostream& err) {
  WindowSpeech speech;
  speech.from_start = speak;
  // The lambda holds references to modules and err, so both must outlive every call of open.
  speech.open = [&modules, &err]() -> std::unique_ptr<Speech> {
    std::string why;
    const SpeechModule* module = LoadModule<SpeechModule>(modules, why);
    if (module == nullptr) {
      err << "folio: nothing is read aloud: folio's speech module cannot be loaded (" << why
          << ")\n";
      return nullptr;
    }
    std::unique_ptr<Speech> opened = module->OpenSpeech(why);
    if (!opened)
      err << "folio: nothing is read aloud: speech-dispatcher cannot be reached (" << why << ")\n";
    return opened;
  };
  return speech;
}

}  // namespace folio
