#include "hosts/web/dom_key_press.h"

#include <array>
#include <optional>

namespace folio {

namespace {

struct NamedCode {
  std::string_view code;
  KeyName name;
};

constexpr std::array<NamedCode, 40> kNamedCodes{{
    {"Enter", KeyName::kEnter},
    {"NumpadEnter", KeyName::kKeypadEnter},
    {"Escape", KeyName::kEscape},
    {"Backspace", KeyName::kBackspace},
    {"Tab", KeyName::kTab},
    {"ArrowUp", KeyName::kUp},
    {"ArrowDown", KeyName::kDown},
    {"ArrowLeft", KeyName::kLeft},
    {"ArrowRight", KeyName::kRight},
    {"Home", KeyName::kHome},
    {"End", KeyName::kEnd},
    {"PageUp", KeyName::kPageUp},
    {"PageDown", KeyName::kPageDown},
    {"Insert", KeyName::kInsert},
    {"Delete", KeyName::kDelete},
    {"F1", KeyName::kF1},
    {"F2", KeyName::kF2},
    {"F3", KeyName::kF3},
    {"F4", KeyName::kF4},
    {"F5", KeyName::kF5},
    {"F6", KeyName::kF6},
    {"F7", KeyName::kF7},
    {"F8", KeyName::kF8},
    {"F9", KeyName::kF9},
    {"F10", KeyName::kF10},
    {"F11", KeyName::kF11},
    {"F12", KeyName::kF12},
    {"Pause", KeyName::kPause},
    // Ctrl+Pause is reported as the Cancel key by some browsers, as Pause by others.
    {"Cancel", KeyName::kCancel},
    {"Numpad0", KeyName::kKeypad0},
    {"Numpad1", KeyName::kKeypad1},
    {"Numpad2", KeyName::kKeypad2},
    {"Numpad3", KeyName::kKeypad3},
    {"Numpad4", KeyName::kKeypad4},
    {"Numpad5", KeyName::kKeypad5},
    {"Numpad6", KeyName::kKeypad6},
    {"Numpad7", KeyName::kKeypad7},
    {"Numpad8", KeyName::kKeypad8},
    {"Numpad9", KeyName::kKeypad9},
    {"NumpadDecimal", KeyName::kKeypadPeriod},
}};

// The unshifted character of the keys whose Alt and Ctrl combinations the
// BIOS knew: by position, as the PC's scan codes were, so that Alt+1 is
// Alt+1 whatever Shift or the layout make of the key.
struct CharacterCode {
  std::string_view code;
  char32_t character;
};

constexpr std::array<CharacterCode, 7> kPunctuationCodes{{
    {"Minus", '-'},
    {"Equal", '='},
    {"BracketLeft", '['},
    {"BracketRight", ']'},
    {"Backslash", '\\'},
    {"Space", ' '},
    {"Digit0", '0'},
}};

std::optional<char32_t> PositionalCharacter(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<char32_t>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
    return static_cast<char32_t>(code[5]);
  for (const CharacterCode& entry : kPunctuationCodes) {
    if (entry.code == code) return entry.character;
  }
  return std::nullopt;
}

// The one character `utf8` holds, or nothing when it holds none or more
// (the names of keys, "Enter", "Dead").
std::optional<char32_t> SingleCharacter(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  std::size_t length = 1;
  char32_t value = lead;
  if (lead >= 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else if (lead >= 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0x80) {
    return std::nullopt;
  }
  if (utf8.size() != length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (utf8[i] & 0x3F);
  return value;
}

char32_t AsciiLower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

}  // namespace

DomKeyPress FromDomKeyEvent(const DomKeyEvent& event) {
  DomKeyPress result;
  KeyPress& press = result.press;
  press.modifiers.shift = event.shift;
  press.modifiers.ctrl = event.ctrl && !event.alt_graph;
  press.modifiers.left_alt = event.alt && !event.alt_graph;
  press.modifiers.right_alt = event.alt_graph;
  press.modifiers.num_lock = event.num_lock;
  for (const NamedCode& entry : kNamedCodes) {
    if (entry.code == event.code) press.name = entry.name;
  }
  const std::optional<char32_t> typed = SingleCharacter(event.key);
  if (press.name == KeyName::kOther) {
    if (const auto positional = PositionalCharacter(event.code)) {
      press.name = KeyName::kCharacter;
      press.character = *positional;
    } else if (typed) {
      press.name = KeyName::kCharacter;
      press.character = AsciiLower(*typed);
    }
  }
  // The text comes as the browser typed it, so the layout, Shift and Caps
  // Lock apply; the translator drops it after a key that gave bytes itself.
  if (typed) result.text = std::string(event.key);
  return result;
}

}  // namespace folio
