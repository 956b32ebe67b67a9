/*
 * Turns a window's key-down and text events into the codes the PC BIOS keyboard read gave, and
 * queues them in a bounded deque. DosKeyFor decides what one press gives by itself: keypad keys
 * either type text or stand for navigation keys, navigation and function keys become extended
 * scans, and Ctrl or Alt with a character becomes a control byte or an Alt scan.
 * KeyTranslator::KeyDown first settles a pending right-Alt character, then takes window requests,
 * then applies DosKeyFor and records whether the next text event is dropped. TextInput resolves a
 * pending right-Alt guess, drops unwanted text, or queues the text as code page 437 bytes. Every
 * key the translator queues passes through Emit, so the buffer bound and the Ctrl+Break clearing
 * apply on each path.
 */
#include "hosts/window/key_translation.h"

#include <utility>

#include "pc/cp437_text.h"

namespace folio {

namespace {

// The scans a navigation key gives plain and with Ctrl; Up, Down, Insert and Delete have no Ctrl
// scan here, so their with_ctrl is 0.
struct NavigationScan {
  uint8_t plain;
  uint8_t with_ctrl;  // 0: the key gives nothing with Ctrl
};

// Only the ten navigation names map; any other name gives nullopt, and DosKeyFor then goes on to
// function keys and characters.
std::optional<NavigationScan> NavigationScanFor(KeyName name) {
  switch (name) {
    case KeyName::kUp:
      return NavigationScan{kUpScan, 0};
    case KeyName::kDown:
      return NavigationScan{kDownScan, 0};
    case KeyName::kLeft:
      return NavigationScan{kLeftScan, kCtrlLeftScan};
    case KeyName::kRight:
      return NavigationScan{kRightScan, kCtrlRightScan};
    case KeyName::kHome:
      return NavigationScan{kHomeScan, kCtrlHomeScan};
    case KeyName::kEnd:
      return NavigationScan{kEndScan, kCtrlEndScan};
    case KeyName::kPageUp:
      return NavigationScan{kPgUpScan, kCtrlPgUpScan};
    case KeyName::kPageDown:
      return NavigationScan{kPgDnScan, kCtrlPgDnScan};
    case KeyName::kInsert:
      return NavigationScan{kInsScan, 0};
    case KeyName::kDelete:
      return NavigationScan{kDelScan, 0};
    default:
      return std::nullopt;
  }
}

// The navigation key a keypad key stands for when it does not type a digit.
KeyName KeypadNavigation(KeyName name) {
  switch (name) {
    case KeyName::kKeypad0:
      return KeyName::kInsert;
    case KeyName::kKeypad1:
      return KeyName::kEnd;
    case KeyName::kKeypad2:
      return KeyName::kDown;
    case KeyName::kKeypad3:
      return KeyName::kPageDown;
    case KeyName::kKeypad4:
      return KeyName::kLeft;
    case KeyName::kKeypad6:
      return KeyName::kRight;
    case KeyName::kKeypad7:
      return KeyName::kHome;
    case KeyName::kKeypad8:
      return KeyName::kUp;
    case KeyName::kKeypad9:
      return KeyName::kPageUp;
    case KeyName::kKeypadPeriod:
      return KeyName::kDelete;
    default:
      return KeyName::kOther;  // keypad 5 without Num Lock gives nothing
  }
}

// Relies on kKeypad0 to kKeypad9 being consecutive in KeyName; kKeypadPeriod is tested apart.
bool IsKeypadKey(KeyName name) {
  return (name >= KeyName::kKeypad0 && name <= KeyName::kKeypad9) || name == KeyName::kKeypadPeriod;
}

// ASCII letters only: accented and other characters pass through unchanged.
char32_t LowerCase(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Case does not matter; '0' comes after '9' among the Alt digit scans, so '3' gives kAlt1Scan + 2
// and '0' gives kAlt1Scan + 9.
std::optional<Key> AltCharacter(char32_t c) {
  c = LowerCase(c);
  if (c >= 'a' && c <= 'z') return Key::Extended(kLetterScans[c - 'a']);
  if (c >= '1' && c <= '9') return Key::Extended(static_cast<uint8_t>(kAlt1Scan + (c - '1')));
  if (c == '0') return Key::Extended(kAlt1Scan + 9);
  if (c == '-') return Key::Extended(kAltMinusScan);
  if (c == '=') return Key::Extended(kAltEqualsScan);
  return std::nullopt;
}

// A letter gives its control code, so 'c' gives 'c' - 'a' + 1 = 3; Ctrl+2 gives an extended scan
// rather than a byte, and Ctrl+Space gives a plain blank.
std::optional<Key> CtrlCharacter(char32_t c) {
  c = LowerCase(c);
  if (c >= 'a' && c <= 'z') return Key::Char(static_cast<uint8_t>(c - 'a' + 1));
  switch (c) {
    case '2':
      return Key::Extended(kCtrl2Scan);
    case '6':
      return Key::Char(30);
    case '-':
      return Key::Char(31);
    case '[':
      return Key::Char(27);
    case '\\':
      return Key::Char(28);
    case ']':
      return Key::Char(29);
    case ' ':
      return Key::Char(' ');
    default:
      return std::nullopt;
  }
}

// kNothing swallows the press and lets KeyDown drop its text; kTypesText gives no bytes now but
// keeps the text event that follows.
DosKeyOutcome Gives(Key key) { return DosKeyOutcome{key, false}; }
constexpr DosKeyOutcome kNothing{std::nullopt, false};
constexpr DosKeyOutcome kTypesText{std::nullopt, true};

bool IsAltCandidate(char32_t c) { return AltCharacter(c).has_value(); }

// Only a character key with Ctrl and Shift and no Alt asks the window for anything; lower-casing
// lets a layout that reports upper case still match.
WindowRequest CtrlShiftRequest(const KeyPress& press) {
  const KeyModifiers& mods = press.modifiers;
  if (press.name != KeyName::kCharacter || !mods.ctrl || !mods.shift || mods.left_alt ||
      mods.right_alt) {
    return WindowRequest::kNone;
  }
  switch (LowerCase(press.character)) {
    case 'c':
      return WindowRequest::kCopyWords;
    case 's':
      return WindowRequest::kToggleSpeech;
    default:
      return WindowRequest::kNone;
  }
}

}  // namespace

DosKeyOutcome DosKeyFor(const KeyPress& press) {
  const KeyModifiers& mods = press.modifiers;
  const bool alt = mods.left_alt || mods.right_alt;
  KeyName name = press.name;

  // A keypad key types its digit or period as text when Num Lock and Shift differ; otherwise it
  // becomes the navigation key it stands for, so keypad 8 with Num Lock off and no Shift is
  // handled as Up.
  if (IsKeypadKey(name)) {
    // Shift turns Num Lock around for the keypad, as on the PC.
    if (mods.num_lock != mods.shift) return kTypesText;
    if (alt) return kNothing;  // Alt with keypad digits composed characters; not kept
    name = KeypadNavigation(name);
    if (name == KeyName::kOther) return kNothing;
  }

  // Alt with any navigation key gives nothing, and Ctrl gives the key's Ctrl scan only where one
  // exists.
  if (const auto nav = NavigationScanFor(name)) {
    if (alt) return kNothing;
    if (mods.ctrl) return nav->with_ctrl != 0 ? Gives(Key::Extended(nav->with_ctrl)) : kNothing;
    return Gives(Key::Extended(nav->plain));
  }

  // The index is added to each modifier's base scan, so this relies on kF1 to kF10 being
  // consecutive: Shift+F4 has index 3 and gives kShiftF1Scan + 3.
  if (name >= KeyName::kF1 && name <= KeyName::kF10) {
    const auto index =
        static_cast<uint8_t>(static_cast<int>(name) - static_cast<int>(KeyName::kF1));
    // The BIOS looks at Alt first, then Ctrl, then Shift.
    if (alt) return Gives(Key::Extended(kAltF1Scan + index));
    if (mods.ctrl) return Gives(Key::Extended(kCtrlF1Scan + index));
    if (mods.shift) return Gives(Key::Extended(kShiftF1Scan + index));
    return Gives(Key::Extended(kF1Scan + index));
  }

  switch (name) {
    case KeyName::kOther:
      return kTypesText;
    case KeyName::kCharacter:
      // A character with no Alt scan gives nothing, and because kNothing does not type text, the
      // text that follows is dropped too.
      if (alt)
        return AltCharacter(press.character) ? Gives(*AltCharacter(press.character)) : kNothing;
      if (mods.ctrl) {
        return CtrlCharacter(press.character) ? Gives(*CtrlCharacter(press.character)) : kNothing;
      }
      return kTypesText;
    case KeyName::kEnter:
    case KeyName::kKeypadEnter:
      if (alt) return kNothing;
      // Ctrl+Enter gives kLineFeedKey instead of kEnterKey; Alt+Enter never gets here from
      // KeyDown, which takes it for full screen first.
      return Gives(Key::Char(mods.ctrl ? kLineFeedKey : kEnterKey));
    case KeyName::kEscape:
      return alt ? kNothing : Gives(Key::Char(kEscKey));
    case KeyName::kBackspace:
      if (alt) return kNothing;
      return Gives(Key::Char(mods.ctrl ? kRuboutKey : kBackspaceKey));
    case KeyName::kTab:
      if (alt || mods.ctrl) return kNothing;
      return Gives(mods.shift ? Key::Extended(kShiftTabScan) : Key::Char(kTabKey));
    case KeyName::kPause:
      // Pause by itself gives nothing and only Ctrl makes it Break, while kCancel gives Break
      // whatever the modifiers.
      return mods.ctrl ? Gives(Key::Break()) : kNothing;
    case KeyName::kCancel:
      return Gives(Key::Break());
    default:
      return kNothing;  // F11, F12 and the rest: keys the old BIOS read dropped
  }
}

WindowRequest KeyTranslator::KeyDown(const KeyPress& press, std::deque<Key>& keys) {
  const KeyModifiers& mods = press.modifiers;
  const bool alt = mods.left_alt || mods.right_alt;
  const bool enter = press.name == KeyName::kEnter || press.name == KeyName::kKeypadEnter;
  // A pending right-Alt press followed by another key with no text between them was Alt, so Settle
  // queues its Alt scan ahead of this key's bytes.
  if (press.name != KeyName::kOther) Settle(keys);  // a modifier going down decides nothing yet

  // Alt+Enter and F11 belong to the window, and any text they still report is dropped so that the
  // viewer never sees it.
  if ((enter && alt) || press.name == KeyName::kF11) {
    drop_next_text_ = true;
    return WindowRequest::kToggleFullScreen;
  }
  if (const WindowRequest request = CtrlShiftRequest(press); request != WindowRequest::kNone) {
    drop_next_text_ = true;
    return request;
  }
  // Right Alt alone with a key that has an Alt scan stays undecided until TextInput or Settle;
  // drop_next_text_ is cleared so that no earlier drop outlasts this press.
  if (press.name == KeyName::kCharacter && mods.right_alt && !mods.left_alt && !mods.ctrl &&
      IsAltCandidate(press.character)) {
    right_alt_character_ = press.character;
    drop_next_text_ = false;
    return WindowRequest::kNone;
  }
  const DosKeyOutcome outcome = DosKeyFor(press);
  if (outcome.key) Emit(*outcome.key, keys);
  // Each press decides anew: bytes given or nothing given both drop the text, and only kTypesText
  // keeps it.
  drop_next_text_ = !outcome.types_text;
  return WindowRequest::kNone;
}

void KeyTranslator::TextInput(std::string_view utf8, std::deque<Key>& keys) {
  // A pending right-Alt press comes before drop_next_text_: if the text is the same single ASCII
  // character, case aside, it becomes Alt+key, so right Alt+q typing "q" gives Alt+Q; any other
  // text is typed as given.
  if (right_alt_character_) {
    const char32_t pressed = LowerCase(*right_alt_character_);
    right_alt_character_.reset();
    // The plain character came: right Alt is Alt on this layout.
    if (utf8.size() == 1 && LowerCase(static_cast<unsigned char>(utf8[0])) == pressed) {
      Emit(*AltCharacter(pressed), keys);
      return;
    }
  } else if (drop_next_text_) {
    drop_next_text_ = false;
    return;
  }
  // Each character becomes its code page 437 byte, and each byte goes through Emit so that the
  // buffer bound holds.
  for (char byte : Utf8ToCp437(utf8)) Emit(Key::Char(static_cast<uint8_t>(byte)), keys);
}

void KeyTranslator::Settle(std::deque<Key>& keys) {
  // A right-Alt press with no text after it by the time events run out meant Alt, so its Alt scan
  // is queued.
  if (!right_alt_character_) return;
  Emit(*AltCharacter(*right_alt_character_), keys);
  right_alt_character_.reset();
}

void KeyTranslator::Emit(Key key, std::deque<Key>& keys) {
  // Ctrl+Break ends the program at once: the BIOS empties the keyboard
  // buffer, so keys typed ahead of it are not read first.
  if (key.ctrl_break) keys.clear();
  // With kBufferKeys keys already waiting, the key is lost and overflow_ is set; Break clears the
  // queue first, so it is always queued.
  if (keys.size() >= kBufferKeys) {
    overflow_ = true;
    return;
  }
  keys.push_back(key);
}

// Reads and clears the flag in one step, so each overflow is reported once.
bool KeyTranslator::TakeOverflow() { return std::exchange(overflow_, false); }

}  // namespace folio
