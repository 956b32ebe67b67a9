// Parses the fuzz input as a key script (what --keys and --keys-file hand
// over) and checks the result:
// - a bad script gives no keys and a message of one short line with no
//   control byte; a good one gives no message;
// - every key is a character (one byte), an extended key (0 and a scan
//   code) or Ctrl+Break, and there are no more keys than bytes;
// - writing the keys back out as a script, with the names the command-line
//   contract lists, and parsing that again gives the same keys.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "pc/key_script.h"

namespace folio {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "key_script_fuzzer: %s\n", what);
  std::abort();
}

// The name by which a script writes each key that is not a plain byte, from
// the table of named keys of the command line, spelt as it spells them.
class KeyNames {
 public:
  KeyNames() {
    for (const char* name : {"Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins",
                             "Del", "Ctrl+Break"}) {
      Add(name);
    }
    for (const char* prefix : {"F", "Shift+F", "Ctrl+F", "Alt+F"}) {
      for (int n = 1; n <= 10; ++n) Add(prefix + std::to_string(n));
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) Add(std::string("Alt+") + letter);
  }

  // The script text for `key`; empty when no listed name gives it.
  std::string Write(const Key& key) const {
    if (key.length == 1 && !key.ctrl_break) {
      return key.bytes[0] == '{' ? "{{" : std::string(1, static_cast<char>(key.bytes[0]));
    }
    const auto found = names_.find(Code(key));
    return found == names_.end() ? std::string() : "{" + found->second + "}";
  }

 private:
  static uint32_t Code(const Key& key) {
    return static_cast<uint32_t>(key.ctrl_break) << 24 | static_cast<uint32_t>(key.length) << 16 |
           static_cast<uint32_t>(key.bytes[0]) << 8 | key.bytes[1];
  }

  void Add(const std::string& name) {
    const std::optional<Key> key = NamedKey(name);
    if (!key) Fail("a key name of the command line is not known");
    names_.emplace(Code(*key), name);
  }

  std::map<uint32_t, std::string> names_;
};

bool WellFormed(const Key& key) {
  if (key.ctrl_break) return key.length == 0;
  if (key.length == 1) return key.bytes[1] == 0;
  return key.length == 2 && key.bytes[0] == 0;
}

void CheckScript(std::string_view script, const KeyNames& names) {
  const KeyScript parsed = ParseKeyScript(script);
  if (!parsed.error.empty()) {
    if (!parsed.keys.empty()) Fail("a bad script still gives keys");
    // One short line, whatever the script holds.
    if (parsed.error.size() > 80) Fail("the message is longer than a line");
    for (const char c : parsed.error) {
      if (static_cast<uint8_t>(c) < 0x20 || c == 0x7f) Fail("the message holds a control byte");
    }
    return;
  }
  if (parsed.keys.size() > script.size()) Fail("more keys than bytes");
  std::string written;
  for (const Key& key : parsed.keys) {
    if (!WellFormed(key)) Fail("a key is neither a byte, an extended key nor Ctrl+Break");
    const std::string text = names.Write(key);
    if (text.empty()) Fail("a key that no name of the command line gives");
    written += text;
  }
  const KeyScript again = ParseKeyScript(written);
  if (!again.error.empty()) Fail("the keys written back do not parse");
  if (again.keys != parsed.keys) Fail("the keys written back parse to other keys");
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // libFuzzer calls a free function with no context of ours: the name table
  // is built once, at the first input.
  static const folio::KeyNames names;
  folio::CheckScript(std::string_view(reinterpret_cast<const char*>(data), size), names);
  return 0;
}
