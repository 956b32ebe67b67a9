// Reads the fuzz input as key events of a web page (a modifiers byte, then
// the event's code and key, each ended by a NUL) fed through the window's
// translator as the web host feeds it, and checks what the page's
// untrusted strings can make of it: the keyboard buffer never holds more
// than the BIOS's 15 keys, and a key's text is its whole key name when
// that is one character, else nothing.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string_view>

#include "hosts/web/dom_key_press.h"
#include "hosts/window/key_translation.h"

namespace folio {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "dom_key_fuzzer: %s\n", what);
  std::abort();
}

// The next NUL-ended part of `input`, taken off it.
std::string_view TakePart(std::string_view& input) {
  const std::size_t end = input.find('\0');
  const std::string_view part = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return part;
}

void CheckEvents(std::string_view input) {
  KeyTranslator translator;
  std::deque<Key> keys;
  while (!input.empty()) {
    const auto modifiers = static_cast<uint8_t>(input.front());
    input.remove_prefix(1);
    DomKeyEvent event;
    event.code = TakePart(input);
    event.key = TakePart(input);
    event.shift = (modifiers & 1) != 0;
    event.ctrl = (modifiers & 2) != 0;
    event.alt = (modifiers & 4) != 0;
    event.alt_graph = (modifiers & 8) != 0;
    event.num_lock = (modifiers & 16) != 0;
    const DomKeyPress press = FromDomKeyEvent(event);
    if (!press.text.empty() && press.text != event.key) Fail("the text is not the key's name");
    if (!press.text.empty() && press.text.size() > 4) Fail("the text is more than a character");
    translator.KeyDown(press.press, keys);
    if (!press.text.empty()) translator.TextInput(press.text, keys);
    translator.Settle(keys);
    if (keys.size() > KeyTranslator::kBufferKeys) Fail("the buffer holds more than 15 keys");
    // The reader reads a key now and then.
    if ((modifiers & 32) != 0 && !keys.empty()) keys.pop_front();
  }
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  folio::CheckEvents(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
