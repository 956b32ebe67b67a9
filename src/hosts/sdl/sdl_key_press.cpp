/*
 * Turns an SDL key event into the translator's KeyPress: a named key from the keycode, the
 * character itself for keys that type one, and a flag for each modifier held. NameOf decides the
 * name; ToKeyPress fills in the character only when that name is kCharacter.
 */
#include "hosts/sdl/sdl_key_press.h"

namespace folio {

namespace {

// Keycodes with no case below fall to the default, which sorts them by the keycode's value alone.
KeyName NameOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
      return KeyName::kEnter;
    case SDLK_KP_ENTER:
      return KeyName::kKeypadEnter;
    case SDLK_ESCAPE:
      return KeyName::kEscape;
    case SDLK_BACKSPACE:
      return KeyName::kBackspace;
    case SDLK_TAB:
      return KeyName::kTab;
    case SDLK_UP:
      return KeyName::kUp;
    case SDLK_DOWN:
      return KeyName::kDown;
    case SDLK_LEFT:
      return KeyName::kLeft;
    case SDLK_RIGHT:
      return KeyName::kRight;
    case SDLK_HOME:
      return KeyName::kHome;
    case SDLK_END:
      return KeyName::kEnd;
    case SDLK_PAGEUP:
      return KeyName::kPageUp;
    case SDLK_PAGEDOWN:
      return KeyName::kPageDown;
    case SDLK_INSERT:
      return KeyName::kInsert;
    case SDLK_DELETE:
      return KeyName::kDelete;
    case SDLK_F1:
      return KeyName::kF1;
    case SDLK_F2:
      return KeyName::kF2;
    case SDLK_F3:
      return KeyName::kF3;
    case SDLK_F4:
      return KeyName::kF4;
    case SDLK_F5:
      return KeyName::kF5;
    case SDLK_F6:
      return KeyName::kF6;
    case SDLK_F7:
      return KeyName::kF7;
    case SDLK_F8:
      return KeyName::kF8;
    case SDLK_F9:
      return KeyName::kF9;
    case SDLK_F10:
      return KeyName::kF10;
    case SDLK_F11:
      return KeyName::kF11;
    case SDLK_F12:
      return KeyName::kF12;
    case SDLK_PAUSE:
      return KeyName::kPause;
    case SDLK_CANCEL:
      return KeyName::kCancel;
    case SDLK_KP_0:
      return KeyName::kKeypad0;
    case SDLK_KP_1:
      return KeyName::kKeypad1;
    case SDLK_KP_2:
      return KeyName::kKeypad2;
    case SDLK_KP_3:
      return KeyName::kKeypad3;
    case SDLK_KP_4:
      return KeyName::kKeypad4;
    case SDLK_KP_5:
      return KeyName::kKeypad5;
    case SDLK_KP_6:
      return KeyName::kKeypad6;
    case SDLK_KP_7:
      return KeyName::kKeypad7;
    case SDLK_KP_8:
      return KeyName::kKeypad8;
    case SDLK_KP_9:
      return KeyName::kKeypad9;
    case SDLK_KP_PERIOD:
      return KeyName::kKeypadPeriod;
    default:
      // Keys that type a character have that character as their code;
      // every other key has the scan code bit set.
      if (code >= SDLK_SPACE && (code & SDLK_SCANCODE_MASK) == 0) return KeyName::kCharacter;
      // For example 'a' is 97 with no scan-code bit, so it is kCharacter; a key under space that
      // is not named above, or one with the bit set such as F13, is kOther.
      return KeyName::kOther;
  }
}

}  // namespace

KeyPress ToKeyPress(const SDL_Keysym& keysym) {
  KeyPress press;
  press.name = NameOf(keysym.sym);
  // For a character key the keycode is the character itself, 97 for 'a'; for any other key
  // `character` stays as KeyPress sets it.
  if (press.name == KeyName::kCharacter) press.character = static_cast<char32_t>(keysym.sym);
  // Each flag comes from the modifier state SDL recorded with this key event; KMOD_SHIFT and
  // KMOD_CTRL match either side's key.
  const Uint16 mod = keysym.mod;
  press.modifiers.shift = (mod & KMOD_SHIFT) != 0;
  press.modifiers.ctrl = (mod & KMOD_CTRL) != 0;
  press.modifiers.left_alt = (mod & KMOD_LALT) != 0;
  // Right Alt and SDL's mode-switch modifier both set right_alt, while left Alt alone sets
  // left_alt.
  press.modifiers.right_alt = (mod & (KMOD_RALT | KMOD_MODE)) != 0;
  // num_lock reports whether the lock is on, not whether a key is held.
  press.modifiers.num_lock = (mod & KMOD_NUM) != 0;
  return press;
}

}  // namespace folio
