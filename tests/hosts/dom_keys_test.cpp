#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "hosts/web/dom_key_press.h"
#include "hosts/window/key_translation.h"

namespace folio {
namespace {

enum Modifier : int { kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8, kNumLock = 16 };

struct DomCase {
  const char* code;
  const char* key;
  int modifiers;
  std::vector<uint8_t> bytes;  // what the DOS keyboard gave, in order
  bool ctrl_break = false;
};

// The bytes a web page's key-down gives through the window's translator,
// as the web host feeds it: the key press, then its text.
std::deque<Key> Translate(const DomCase& test) {
  DomKeyEvent event;
  event.code = test.code;
  event.key = test.key;
  event.shift = (test.modifiers & kShift) != 0;
  event.ctrl = (test.modifiers & kCtrl) != 0;
  event.alt = (test.modifiers & kAlt) != 0;
  event.alt_graph = (test.modifiers & kAltGraph) != 0;
  event.num_lock = (test.modifiers & kNumLock) != 0;
  const DomKeyPress press = FromDomKeyEvent(event);
  KeyTranslator translator;
  std::deque<Key> keys;
  translator.KeyDown(press.press, keys);
  if (!press.text.empty()) translator.TextInput(press.text, keys);
  translator.Settle(keys);
  return keys;
}

TEST(DomKeyTable, BrowserKeyEventsGiveTheWindowsDosBytes) {
  const std::vector<DomCase> cases{
      {"KeyA", "a", 0, {'a'}},
      {"KeyA", "A", kShift, {'A'}},
      {"Digit1", "!", kShift, {'!'}},
      {"Space", " ", 0, {' '}},
      {"Enter", "Enter", 0, {13}},
      {"NumpadEnter", "Enter", 0, {13}},
      {"Escape", "Escape", 0, {27}},
      {"Backspace", "Backspace", 0, {8}},
      {"Tab", "Tab", kShift, {0, 15}},
      {"ArrowDown", "ArrowDown", 0, {0, 80}},
      {"ArrowUp", "ArrowUp", 0, {0, 72}},
      {"PageDown", "PageDown", 0, {0, 81}},
      {"ArrowLeft", "ArrowLeft", kCtrl, {0, 115}},
      {"F1", "F1", 0, {0, 59}},
      {"F10", "F10", 0, {0, 68}},
      {"F1", "F1", kShift, {0, 84}},
      {"F1", "F1", kCtrl, {0, 94}},
      {"F1", "F1", kAlt, {0, 104}},
      {"KeyF", "f", kCtrl, {6}},
      {"KeyF", "F", kCtrl | kShift, {6}},
      // Ctrl+Shift+C and Ctrl+Shift+S belong to the host, as in the window.
      {"KeyS", "S", kCtrl | kShift, {}},
      {"KeyC", "C", kCtrl | kShift, {}},
      {"KeyX", "x", kAlt, {0, 45}},
      // Alt goes by the key's place, whatever Shift or the layout type there.
      {"Digit1", "&", kAlt, {0, 120}},
      {"KeyQ", "a", kAlt, {0, 16}},
      {"Numpad2", "2", kNumLock, {'2'}},
      {"Numpad2", "ArrowDown", 0, {0, 80}},
      {"Numpad5", "Clear", 0, {}},
      // AltGr types the layout's character; ö is in code page 437.
      {"KeyQ", "@", kAltGraph, {'@'}},
      {"Semicolon", "\xC3\xB6", 0, {148}},
      // Modifiers alone, dead keys and the enhanced keyboard's keys give nothing.
      {"ShiftLeft", "Shift", kShift, {}},
      {"BracketLeft", "Dead", 0, {}},
      {"F12", "F12", 0, {}},
      {"Pause", "Cancel", kCtrl, {}, true},
  };
  for (const DomCase& test : cases) {
    SCOPED_TRACE(std::string(test.code) + " \"" + test.key + "\" modifiers " +
                 std::to_string(test.modifiers));
    const std::deque<Key> keys = Translate(test);
    std::vector<uint8_t> bytes;
    bool ctrl_break = false;
    for (const Key& key : keys) {
      ctrl_break = ctrl_break || key.ctrl_break;
      for (int i = 0; i < key.length; ++i) bytes.push_back(key.bytes[i]);
    }
    EXPECT_EQ(bytes, test.bytes);
    EXPECT_EQ(ctrl_break, test.ctrl_break);
  }
}

TEST(DomKeyTable, KeyNamesAndBrokenUtf8TypeNoText) {
  for (const char* key : {"Enter", "Dead", "Unidentified", "\xC3", "\x80", "ab", ""}) {
    DomKeyEvent event;
    event.code = "KeyZ";
    event.key = key;
    EXPECT_TRUE(FromDomKeyEvent(event).press.name == KeyName::kCharacter) << key;
    EXPECT_EQ(FromDomKeyEvent(event).text, "") << key;
  }
}

}  // namespace
}  // namespace folio
