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
inline constexpr uint8_t kTabKey = 9;
inline constexpr uint8_t kLineFeedKey = 10;  // Ctrl+Enter
inline constexpr uint8_t kEnterKey = 13;
inline constexpr uint8_t kEscKey = 27;
inline constexpr uint8_t kRuboutKey = 127;  // Ctrl+Backspace
// Stands for "no key read yet" where a loop tests the last key before
// reading one; no command or test answers to it.
inline constexpr uint8_t kNoKey = '~';

// The scan codes that follow kExtendedKey: each is written here and nowhere
// else, for key scripts and the window alike.
inline constexpr uint8_t kCtrl2Scan = 3;  // Ctrl+2 types the NUL character
inline constexpr uint8_t kShiftTabScan = 15;
inline constexpr uint8_t kF1Scan = 59;  // F1..F10 in a row, as are the shifted ones
inline constexpr uint8_t kHomeScan = 71;
inline constexpr uint8_t kUpScan = 72;
inline constexpr uint8_t kPgUpScan = 73;
inline constexpr uint8_t kLeftScan = 75;
inline constexpr uint8_t kRightScan = 77;
inline constexpr uint8_t kEndScan = 79;
inline constexpr uint8_t kDownScan = 80;
inline constexpr uint8_t kPgDnScan = 81;
inline constexpr uint8_t kInsScan = 82;
inline constexpr uint8_t kDelScan = 83;
inline constexpr uint8_t kShiftF1Scan = 84;
inline constexpr uint8_t kCtrlF1Scan = 94;
inline constexpr uint8_t kAltF1Scan = 104;
inline constexpr uint8_t kCtrlLeftScan = 115;
inline constexpr uint8_t kCtrlRightScan = 116;
inline constexpr uint8_t kCtrlEndScan = 117;
inline constexpr uint8_t kCtrlPgDnScan = 118;
inline constexpr uint8_t kCtrlHomeScan = 119;
inline constexpr uint8_t kAlt1Scan = 120;  // Alt+1..Alt+9, then Alt+0
inline constexpr uint8_t kAltMinusScan = 130;
inline constexpr uint8_t kAltEqualsScan = 131;
inline constexpr uint8_t kCtrlPgUpScan = 132;

// Alt+letter gives 0 and the letter key's scan code, "a" to "z".
inline constexpr std::array<uint8_t, 26> kLetterScans{
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

}  // namespace folio
