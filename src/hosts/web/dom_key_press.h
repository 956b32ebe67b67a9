#pragma once

#include <string>
#include <string_view>

#include "hosts/window/key_translation.h"

namespace folio {

// A key going down as a web page's KeyboardEvent reports it: the physical
// key (`code`, "KeyA", "ArrowDown"), what it means in the current layout
// (`key`, "a", "A", "ArrowDown") and the modifiers held.
struct DomKeyEvent {
  std::string_view code;
  std::string_view key;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool alt_graph = false;  // the AltGr shift of layouts that have one
  bool num_lock = false;
};

// The key press the window's translator reads, and the text the key types
// (empty for keys that type none), which the translator takes as the text
// event a window would send after it.
struct DomKeyPress {
  KeyPress press;
  std::string text;
};

DomKeyPress FromDomKeyEvent(const DomKeyEvent& event);

}  // namespace folio
