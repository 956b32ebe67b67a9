#include "pc/key_script.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

namespace folio {

namespace {

struct NamedKeyEntry {
  std::string_view name;  // lower case
  Key key;
};

constexpr std::array<NamedKeyEntry, 15> kFixedKeys{{
    {"enter", Key::Char(kEnterKey)},
    {"esc", Key::Char(kEscKey)},
    {"backspace", Key::Char(kBackspaceKey)},
    {"tab", Key::Char(kTabKey)},
    {"up", Key::Extended(kUpScan)},
    {"down", Key::Extended(kDownScan)},
    {"left", Key::Extended(kLeftScan)},
    {"right", Key::Extended(kRightScan)},
    {"home", Key::Extended(kHomeScan)},
    {"end", Key::Extended(kEndScan)},
    {"pgup", Key::Extended(kPgUpScan)},
    {"pgdn", Key::Extended(kPgDnScan)},
    {"ins", Key::Extended(kInsScan)},
    {"del", Key::Extended(kDelScan)},
    {"ctrl+break", Key::Break()},
}};

// Function keys F1..F10 under each shift state: the scan code of F1.
struct FunctionKeyFamily {
  std::string_view prefix;
  uint8_t first_scan;
};
constexpr std::array<FunctionKeyFamily, 4> kFunctionKeys{{
    {"f", kF1Scan},
    {"shift+f", kShiftF1Scan},
    {"ctrl+f", kCtrlF1Scan},
    {"alt+f", kAltF1Scan},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// "1" to "10", without leading zeros.
std::optional<int> FunctionKeyNumber(std::string_view digits) {
  if (digits == "10") return 10;
  if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '9') return digits[0] - '0';
  return std::nullopt;
}

std::optional<Key> ByteKey(std::string_view digits) {
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return std::nullopt;
  return Key::Char(static_cast<uint8_t>(value));
}

// The bad part of a script as a message shows it: on one line, each control
// byte, byte above 126 and backslash written as an escape (\x1b, \\), and
// cut after kShownCharacters characters with a "…" (which no escaped script
// can hold), so that a script of a megabyte gives a line that fits a screen.
constexpr std::size_t kShownCharacters = 40;

std::string Shown(std::string_view part) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::string shown;
  for (const char c : part) {
    const auto byte = static_cast<uint8_t>(c);
    // At most four characters: "\\" or "\x1b" (built in place, as GCC 12
    // at -O3 warns falsely of a temporary string here).
    char one[4] = {c, 0, 0, 0};
    std::size_t length = 1;
    if (c == '\\') {
      one[1] = '\\';
      length = 2;
    } else if (byte < 0x20 || byte > 0x7e) {
      one[0] = '\\';
      one[1] = 'x';
      one[2] = kHex[byte >> 4];
      one[3] = kHex[byte & 0xf];
      length = 4;
    }
    if (shown.size() + length > kShownCharacters) return shown + "\u2026";
    shown.append(one, length);
  }
  return shown;
}

}  // namespace

std::optional<Key> NamedKey(std::string_view name) {
  if (!name.empty() && name[0] == '#') return ByteKey(name.substr(1));
  const std::string lower = Lower(name);
  const std::string_view wanted = lower;
  for (const NamedKeyEntry& entry : kFixedKeys) {
    if (entry.name == wanted) return entry.key;
  }
  for (const FunctionKeyFamily& family : kFunctionKeys) {
    if (wanted.starts_with(family.prefix)) {
      if (auto number = FunctionKeyNumber(wanted.substr(family.prefix.size()))) {
        return Key::Extended(static_cast<uint8_t>(family.first_scan + *number - 1));
      }
    }
  }
  const auto letter_after = [&](std::string_view prefix) -> std::optional<int> {
    if (wanted.size() == prefix.size() + 1 && wanted.starts_with(prefix) && wanted.back() >= 'a' &&
        wanted.back() <= 'z') {
      return wanted.back() - 'a';
    }
    return std::nullopt;
  };
  if (auto letter = letter_after("alt+")) return Key::Extended(kLetterScans[*letter]);
  if (auto letter = letter_after("ctrl+")) return Key::Char(static_cast<uint8_t>(*letter + 1));
  return std::nullopt;
}

KeyScript ParseKeyScript(std::string_view script) {
  KeyScript parsed;
  std::size_t at = 0;
  while (at < script.size()) {
    if (script[at] != '{') {
      parsed.keys.push_back(Key::Char(static_cast<uint8_t>(script[at])));
      ++at;
      continue;
    }
    if (at + 1 < script.size() && script[at + 1] == '{') {
      parsed.keys.push_back(Key::Char('{'));
      at += 2;
      continue;
    }
    const std::size_t close = script.find('}', at + 1);
    if (close == std::string_view::npos) {
      parsed.keys.clear();
      parsed.error = "\"" + Shown(script.substr(at)) + "\" has no closing }";
      return parsed;
    }
    const std::string_view name = script.substr(at + 1, close - at - 1);
    const std::optional<Key> key = NamedKey(name);
    if (!key) {
      parsed.keys.clear();
      parsed.error = "{" + Shown(name) + "} is not a key";
      return parsed;
    }
    parsed.keys.push_back(*key);
    at = close + 1;
  }
  return parsed;
}

}  // namespace folio
