#pragma once

#include <functional>
#include <memory>
#include <string>

#include "hosts/folder_watch.h"
#include "pc/host.h"
#include "hosts/window_look.h"
#include "hosts/window_speech.h"

namespace folio {

// Told on the window's thread each time a new picture has been presented:
// how a benchmark sees a key's result reach the screen.
using PresentObserver = std::function<void()>;

// The host of a run with a window, keyboard and speaker, the picture shown
// as `look` says and read aloud as `speech` says; nullptr with `error`
// saying why when no display can be opened. A folder is watched (--watch)
// with the kernel's file notification unless `start_watch` says otherwise.
std::unique_ptr<Host> MakeWindowHost(const std::string& title, const WindowLook& look,
                                     std::string& error, PresentObserver after_present = nullptr,
                                     WindowSpeech speech = {},
                                     FolderWatchStarter start_watch = nullptr);

}  // namespace folio
