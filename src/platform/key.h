#pragma once

#include <array>
#include <cstdint>

namespace folio {

// One key press as the DOS keyboard delivered it: a character key gives one
// byte, a key without a character gives 0 and then its scan code. Ctrl+Break
// gives no byte at all; reading it ends the program.
struct Key {
  std::array<uint8_t, 2> bytes{};
  uint8_t length = 0;
  bool ctrl_break = false;

  static constexpr Key Char(uint8_t byte) { return Key{{byte, 0}, 1, false}; }
  static constexpr Key Extended(uint8_t scan) { return Key{{0, scan}, 2, false}; }
  static constexpr Key Break() { return Key{{0, 0}, 0, true}; }

  friend bool operator==(const Key&, const Key&) = default;
};

// The bytes that the key loops compare against. A key without a character
// reads as kExtendedKey and then its scan code.
inline constexpr uint8_t kExtendedKey = 0;
inline constexpr uint8_t kBackspaceKey = 8;
inline constexpr uint8_t kEnterKey = 13;
inline constexpr uint8_t kEscKey = 27;
// Stands for "no key read yet" where a loop tests the last key before
// reading one; no command or test answers to it.
inline constexpr uint8_t kNoKey = '~';

// Scan codes of the cursor keys.
inline constexpr uint8_t kHomeScan = 71;
inline constexpr uint8_t kUpScan = 72;
inline constexpr uint8_t kPgUpScan = 73;
inline constexpr uint8_t kEndScan = 79;
inline constexpr uint8_t kDownScan = 80;
inline constexpr uint8_t kPgDnScan = 81;

}  // namespace folio
