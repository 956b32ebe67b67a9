#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "pc/key.h"

namespace folio {

// The keys of a modern keyboard that the DOS keyboard knew by name. Keys that
// type a character (letters, digits, punctuation, the blank) are kCharacter;
// what they type arrives separately as text.
enum class KeyName : uint8_t {
  kOther,  // modifiers, media keys, anything the DOS keyboard had no code for
  kCharacter,
  kEnter,
  kKeypadEnter,
  kEscape,
  kBackspace,
  kTab,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kPause,
  kCancel,  // the Break key of keyboards that have one
  kKeypad0,
  kKeypad1,
  kKeypad2,
  kKeypad3,
  kKeypad4,
  kKeypad5,
  kKeypad6,
  kKeypad7,
  kKeypad8,
  kKeypad9,
  kKeypadPeriod,
};

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool left_alt = false;
  bool right_alt = false;  // Alt on some layouts, AltGr (a character shift) on others
  bool num_lock = false;
};

// One key going down (or repeating), as the window reports it.
struct KeyPress {
  KeyName name = KeyName::kOther;
  // For kCharacter: the character the key types without Shift in the
  // current layout, lower case for letters.
  char32_t character = 0;
  KeyModifiers modifiers;
};

// What a key press asks of the window itself rather than of the viewer.
// Ctrl+Shift+C and Ctrl+Shift+S are the window's: the viewer never sees
// them (Ctrl+C and Ctrl+S alone still reach it).
enum class WindowRequest { kNone, kToggleFullScreen, kCopyWords, kToggleSpeech };

// Turns the window's key-down and text events into the bytes the DOS
// keyboard gave, in order, into a queue. A key that types a character
// reports both a key-down and a text event; the character is taken from the
// text (so the layout, Shift and Caps Lock apply) and the key-down gives
// nothing. A key-down that gives bytes itself (named keys, Ctrl and Alt
// combinations) makes the text event that may follow it be dropped.
class KeyTranslator {
 public:
  // The PC's keyboard buffer held 15 keys: a key pressed while it was full
  // was lost, and the BIOS beeped. Held keys repeat about 30 times a second,
  // so without the bound the reader would be committed to pages long after
  // letting go.
  static constexpr std::size_t kBufferKeys = 15;

  WindowRequest KeyDown(const KeyPress& press, std::deque<Key>& keys);
  void TextInput(std::string_view utf8, std::deque<Key>& keys);
  // No more events are waiting: a right-Alt letter that typed no text was
  // meant as Alt+letter.
  void Settle(std::deque<Key>& keys);
  // Whether a key was lost to a full buffer since the last call: the
  // window beeps for it.
  bool TakeOverflow();

 private:
  void Emit(Key key, std::deque<Key>& keys);

  bool drop_next_text_ = false;
  bool overflow_ = false;
  // A letter or digit pressed with right Alt only: an Alt combination on
  // layouts where right Alt is Alt, a character on those where it is AltGr.
  // The text event that follows (or its absence) decides.
  std::optional<char32_t> right_alt_character_;
};

// What one key press gives by itself, without regard to text events.
struct DosKeyOutcome {
  std::optional<Key> key;   // the bytes, when the key gives some by itself
  bool types_text = false;  // its character comes as a text event instead
};

// The bytes the PC BIOS gave for a key press (the keyboard read of the CRT
// unit, which drops the keys only an enhanced keyboard has: F11, F12, Alt
// and Ctrl with most navigation keys). Ctrl+Break gives Key::Break().
DosKeyOutcome DosKeyFor(const KeyPress& press);

}  // namespace folio
