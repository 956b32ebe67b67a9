#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "pc/key.h"

namespace folio {

// A parsed key script, or what is wrong with it.
struct KeyScript {
  std::deque<Key> keys;
  std::string error;  // empty when the script is good; names the bad part
};

// The keys a script stands for: every byte but "{" is a key giving that
// byte; "{{" types "{"; "{Name}" is a named key (any case); "{#N}" gives the
// byte N (0..255).
KeyScript ParseKeyScript(std::string_view script);

// The named key `name` (without braces), if there is one.
std::optional<Key> NamedKey(std::string_view name);

}  // namespace folio
