// The entry of the window module, the shared library that holds the SDL
// host and the libraries behind it.

#include <memory>
#include <string>
#include <utility>

#include "hosts/sdl/window_host.h"
#include "hosts/window_module.h"

namespace folio {
namespace {

class SdlWindowModule final : public WindowModule {
 public:
  constexpr SdlWindowModule() = default;
  std::unique_ptr<Host> MakeWindowHost(const std::string& title, const WindowLook& look,
                                       WindowSpeech speech, std::string& error) const override {
    return folio::MakeWindowHost(title, look, error, nullptr, std::move(speech));
  }
};

constexpr SdlWindowModule kWindowModule;

}  // namespace
}  // namespace folio

extern "C" const folio::WindowModule* folio_window_module(int revision) {
  return revision == folio::WindowModule::kRevision ? &folio::kWindowModule : nullptr;
}
