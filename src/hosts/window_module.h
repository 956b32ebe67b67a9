#pragma once

#include <memory>
#include <string>

#include "hosts/window_look.h"
#include "hosts/window_speech.h"
#include "pc/host.h"

namespace folio {

// What the window module hands back: the host of a run with a window,
// keyboard and speaker, with the libraries behind them.
class WindowModule {
 public:
  static constexpr const char* kModule = "folio-window";
  static constexpr const char* kEntry = "folio_window_module";
  static constexpr int kRevision = 4;

  // A host with its window open, showing the picture as `look` says and
  // reading it aloud as `speech` says; nullptr with `error` saying why when
  // no display can be opened.
  virtual std::unique_ptr<Host> MakeWindowHost(const std::string& title, const WindowLook& look,
                                               WindowSpeech speech, std::string& error) const = 0;

 protected:
  // The module's interface is a constant of the module's, never deleted.
  ~WindowModule() = default;
};

}  // namespace folio

// The window module's entry (see ModuleEntry).
extern "C" const folio::WindowModule* folio_window_module(int revision);
