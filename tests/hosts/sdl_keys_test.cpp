/*
 * Checks how key presses reported by the window become the keyboard bytes a DOS program reads.
 * DosKeyFor maps one press, a named key or a character with its modifiers, to a BIOS key, to
 * nothing, or to a note that the window's text event will supply the character. KeyTranslator
 * joins the window's key-down and text events into one queue of Keys. A key's decision may wait
 * for its text, for the next key or for Settle, and some combinations become window requests
 * instead of keys. The queue holds at most kBufferKeys, Ctrl+Break empties it, and Utf8ToCp437
 * turns typed text into code page 437 bytes.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "pc/cp437_text.h"
#include "hosts/window/key_translation.h"

namespace folio {
namespace {

// Modifier sets built with designated initializers, every other flag left false; Alt means the
// left key here, since right Alt may turn out to be AltGr.
KeyModifiers Shift() { return {.shift = true}; }
KeyModifiers Ctrl() { return {.ctrl = true}; }
KeyModifiers Alt() { return {.left_alt = true}; }
KeyModifiers RightAlt() { return {.right_alt = true}; }
KeyModifiers NumLock() { return {.num_lock = true}; }

// A named key carries no character.
KeyPress Named(KeyName name, KeyModifiers modifiers = {}) { return {name, 0, modifiers}; }
KeyPress Typing(char32_t character, KeyModifiers modifiers = {}) {
  return {KeyName::kCharacter, character, modifiers};
}
// Counts from kF1, so it relies on the function-key names being consecutive in KeyName; only F1 to
// F10 are asked for here.
KeyName FunctionKey(int number) {
  return static_cast<KeyName>(static_cast<int>(KeyName::kF1) + number - 1);
}

// Renders a key as its bytes in decimal, or as "Break" or "nothing", so a failed comparison prints
// readable text.
std::string Describe(const std::optional<Key>& key) {
  if (!key) return "nothing";
  if (key->ctrl_break) return "Break";
  std::string text;
  for (int i = 0; i < key->length; ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(key->bytes[i]);
  }
  return text;
}

struct KeyCase {
  const char* what;
  KeyPress press;
  std::optional<Key> key;  // nullopt: the key gives no bytes by itself
};

// Ctrl with a letter gives the letter's place in the alphabet (a is 1, m is 13, z is 26), with or
// without Shift. Alt with 1 to 0 gives 120 to 129, continuing to 130 and 131 for - and =. Ctrl
// with Alt and a letter gives the Alt letter's scan code (d is 32). Keypad keys without Num Lock
// act as the arrow and editing keys, except keypad 5, which gives nothing.
TEST(SdlKeyTable, NamedKeysAndCombinationsGiveTheDosBytes) {
  const std::vector<KeyCase> cases{
      {"Enter", Named(KeyName::kEnter), Key::Char(13)},
      {"keypad Enter", Named(KeyName::kKeypadEnter), Key::Char(13)},
      {"Ctrl+Enter", Named(KeyName::kEnter, Ctrl()), Key::Char(10)},
      {"Esc", Named(KeyName::kEscape), Key::Char(27)},
      {"Backspace", Named(KeyName::kBackspace), Key::Char(8)},
      {"Ctrl+Backspace", Named(KeyName::kBackspace, Ctrl()), Key::Char(127)},
      {"Tab", Named(KeyName::kTab), Key::Char(9)},
      {"Shift+Tab", Named(KeyName::kTab, Shift()), Key::Extended(15)},
      {"Up", Named(KeyName::kUp), Key::Extended(72)},
      {"Down", Named(KeyName::kDown), Key::Extended(80)},
      {"Left", Named(KeyName::kLeft), Key::Extended(75)},
      {"Right", Named(KeyName::kRight), Key::Extended(77)},
      {"Home", Named(KeyName::kHome), Key::Extended(71)},
      {"End", Named(KeyName::kEnd), Key::Extended(79)},
      {"PgUp", Named(KeyName::kPageUp), Key::Extended(73)},
      {"PgDn", Named(KeyName::kPageDown), Key::Extended(81)},
      {"Ins", Named(KeyName::kInsert), Key::Extended(82)},
      {"Del", Named(KeyName::kDelete), Key::Extended(83)},
      {"Shift+Down", Named(KeyName::kDown, Shift()), Key::Extended(80)},
      {"Ctrl+Left", Named(KeyName::kLeft, Ctrl()), Key::Extended(115)},
      {"Ctrl+Right", Named(KeyName::kRight, Ctrl()), Key::Extended(116)},
      {"Ctrl+End", Named(KeyName::kEnd, Ctrl()), Key::Extended(117)},
      {"Ctrl+PgDn", Named(KeyName::kPageDown, Ctrl()), Key::Extended(118)},
      {"Ctrl+Home", Named(KeyName::kHome, Ctrl()), Key::Extended(119)},
      {"Ctrl+PgUp", Named(KeyName::kPageUp, Ctrl()), Key::Extended(132)},
      // Keys only the enhanced keyboard had: the old BIOS read dropped them.
      {"Ctrl+Up", Named(KeyName::kUp, Ctrl()), std::nullopt},
      {"Alt+Down", Named(KeyName::kDown, Alt()), std::nullopt},
      {"F12", Named(KeyName::kF12), std::nullopt},
      {"Alt+Esc", Named(KeyName::kEscape, Alt()), std::nullopt},
      {"Ctrl+Tab", Named(KeyName::kTab, Ctrl()), std::nullopt},
      {"Pause alone", Named(KeyName::kPause), std::nullopt},
      {"Ctrl+Pause", Named(KeyName::kPause, Ctrl()), Key::Break()},
      {"Break key", Named(KeyName::kCancel), Key::Break()},
      {"keypad 8 without Num Lock", Named(KeyName::kKeypad8), Key::Extended(72)},
      {"keypad 3 without Num Lock", Named(KeyName::kKeypad3), Key::Extended(81)},
      {"keypad . without Num Lock", Named(KeyName::kKeypadPeriod), Key::Extended(83)},
      {"keypad 5 without Num Lock", Named(KeyName::kKeypad5), std::nullopt},
      {"Shift+keypad 8 with Num Lock", Named(KeyName::kKeypad8, {.shift = true, .num_lock = true}),
       Key::Extended(72)},
      {"Ctrl+a", Typing('a', Ctrl()), Key::Char(1)},
      {"Ctrl+z", Typing('z', Ctrl()), Key::Char(26)},
      {"Ctrl+Shift+m", Typing('m', {.shift = true, .ctrl = true}), Key::Char(13)},
      {"Ctrl+[", Typing('[', Ctrl()), Key::Char(27)},
      {"Ctrl+2", Typing('2', Ctrl()), Key::Extended(3)},
      {"Ctrl+6", Typing('6', Ctrl()), Key::Char(30)},
      {"Ctrl+;", Typing(';', Ctrl()), std::nullopt},
      {"Alt+1", Typing('1', Alt()), Key::Extended(120)},
      {"Alt+0", Typing('0', Alt()), Key::Extended(129)},
      {"Alt+-", Typing('-', Alt()), Key::Extended(130)},
      {"Alt+=", Typing('=', Alt()), Key::Extended(131)},
      {"Alt+;", Typing(';', Alt()), std::nullopt},
      {"Ctrl+Alt+d", Typing('d', {.ctrl = true, .left_alt = true}), Key::Extended(32)},
  };
  // Compared through Describe, so a mismatch shows both keys as bytes.
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Describe(DosKeyFor(c.press).key), Describe(c.key)) << c.what;
  }
}

TEST(SdlKeyTable, FunctionKeysWithEveryModifier) {
  // Base scan codes: F1 is 59, Shift adds 25, Ctrl adds 35 and Alt adds 45; so for F3 (scan 2),
  // Shift gives 86, Ctrl 96 and Alt 106.
  for (int n = 1; n <= 10; ++n) {
    const auto scan = static_cast<uint8_t>(n - 1);
    EXPECT_EQ(DosKeyFor(Named(FunctionKey(n))).key, Key::Extended(59 + scan)) << "F" << n;
    EXPECT_EQ(DosKeyFor(Named(FunctionKey(n), Shift())).key, Key::Extended(84 + scan));
    EXPECT_EQ(DosKeyFor(Named(FunctionKey(n), Ctrl())).key, Key::Extended(94 + scan));
    EXPECT_EQ(DosKeyFor(Named(FunctionKey(n), Alt())).key, Key::Extended(104 + scan));
    // DosKeyFor treats right Alt as Alt; telling AltGr apart is left to the translator.
    EXPECT_EQ(DosKeyFor(Named(FunctionKey(n), RightAlt())).key, Key::Extended(104 + scan));
    // The BIOS looks at Alt before Ctrl and Ctrl before Shift.
    EXPECT_EQ(DosKeyFor(Named(FunctionKey(n), {.shift = true, .ctrl = true})).key,
              Key::Extended(94 + scan));
  }
}

TEST(SdlKeyTable, AltLettersGiveTheLetterKeysScanCodes) {
  // The letters are in keyboard row order, so the scans run 16 to 25 for the top row, 30 to 38 for
  // the home row and 44 to 50 for the bottom row: Alt+a is 30, Alt+z is 44.
  const std::string letters = "qwertyuiopasdfghjklzxcvbnm";
  const std::vector<uint8_t> scans{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                                   33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(DosKeyFor(Typing(letters[i], Alt())).key, Key::Extended(scans[i]))
        << "Alt+" << letters[i];
    // Shift changes nothing for an Alt letter.
    EXPECT_EQ(DosKeyFor(Typing(letters[i], {.shift = true, .left_alt = true})).key,
              Key::Extended(scans[i]));
  }
}

TEST(SdlKeyTable, CharacterKeysLeaveTheirCharacterToTheText) {
  // Plain characters, kOther, and keypad 8 with Num Lock or with Shift alone give no key;
  // `types_text` says the window's text event will carry the character. Shift together with Num
  // Lock gave the arrow in the table above.
  for (const KeyPress& press :
       {Typing('a'), Typing('a', Shift()), Typing('7'), Named(KeyName::kOther),
        Named(KeyName::kKeypad8, NumLock()), Named(KeyName::kKeypad8, Shift())}) {
    const DosKeyOutcome outcome = DosKeyFor(press);
    EXPECT_FALSE(outcome.key.has_value());
    EXPECT_TRUE(outcome.types_text);
  }
  // A combination that gives a key, or one that gives nothing at all, as Alt+; does, must not also
  // take the text that follows.
  EXPECT_FALSE(DosKeyFor(Typing('a', Ctrl())).types_text);
  EXPECT_FALSE(DosKeyFor(Typing(';', Alt())).types_text);
}

// A run of window events through the translator.
class SdlKeyTranslator : public ::testing::Test {
 protected:
  // Records what each key-down asks of the window; `keys` is the queue the translator appends to
  // and the tests read.
  void Down(const KeyPress& press) { requests.push_back(translator.KeyDown(press, keys)); }
  void Text(std::string_view utf8) { translator.TextInput(utf8, keys); }
  void Settle() { translator.Settle(keys); }
  // Presses a character key the way the window reports it: the key, then
  // what it typed.
  void Type(char32_t key, std::string_view typed, KeyModifiers modifiers = {}) {
    Down(Typing(key, modifiers));
    Text(typed);
  }

  KeyTranslator translator;
  std::deque<Key> keys;
  std::vector<WindowRequest> requests;
};

// Character keys add nothing on key-down. Each character enters once, from its text, in the order
// pressed among the named keys, and Settle flushes anything still undecided.
TEST_F(SdlKeyTranslator, TypedCharactersComeOnceFromTheText) {
  Type('a', "a");
  Type('a', "A", Shift());
  Type('2', "@", Shift());
  Down(Named(KeyName::kDown));
  Type(' ', " ");
  Settle();
  EXPECT_EQ(keys, (std::deque<Key>{Key::Char('a'), Key::Char('A'), Key::Char('@'),
                                   Key::Extended(80), Key::Char(' ')}));
}

// Alt+x gives scan 45 and swallows the "x" text after it, and Ctrl+c gives 3 with no text. The
// plain "d" that follows is still typed, so only text belonging to a combination is dropped.
TEST_F(SdlKeyTranslator, CtrlAndAltCombinationsDoNotAlsoType) {
  Type('x', "x", Alt());      // the window reports the plain letter as text too
  Down(Typing('c', Ctrl()));  // no text for a control character
  Type('d', "d");             // the next key's text is not the one dropped
  Down(Named(KeyName::kF1, Alt()));
  Type('e', "e");
  Settle();
  EXPECT_EQ(keys, (std::deque<Key>{Key::Extended(45), Key::Char(3), Key::Char('d'),
                                   Key::Extended(104), Key::Char('e')}));
}

// The "\r" and "\t" sent after Enter and Tab are dropped, leaving one key each.
TEST_F(SdlKeyTranslator, NamedKeysDropTheControlTextSomeWindowsSend) {
  Down(Named(KeyName::kEnter));
  Text("\r");
  Down(Named(KeyName::kTab));
  Text("\t");
  Settle();
  EXPECT_EQ(keys, (std::deque<Key>{Key::Char(13), Key::Char(9)}));
}

// Alt+Enter, with either Alt and either Enter, and F11, with or without Shift, each return
// kToggleFullScreen and queue nothing; a plain Enter returns kNone and queues 13.
TEST_F(SdlKeyTranslator, AltEnterAndF11AreTheWindowsOwn) {
  Down(Named(KeyName::kEnter, Alt()));
  Down(Named(KeyName::kKeypadEnter, RightAlt()));
  Down(Named(KeyName::kF11));
  Down(Named(KeyName::kF11, Shift()));
  Settle();
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(requests, std::vector<WindowRequest>(4, WindowRequest::kToggleFullScreen));
  Down(Named(KeyName::kEnter));
  EXPECT_EQ(requests.back(), WindowRequest::kNone);
  EXPECT_EQ(keys, std::deque<Key>{Key::Char(13)});
}

// Ctrl+Shift+C, in either letter case, returns kCopyWords and Ctrl+Shift+S returns kToggleSpeech,
// with any text they send dropped.
TEST_F(SdlKeyTranslator, CtrlShiftCAndSAreTheWindowsOwnAndCtrlCStillReachesTheViewer) {
  const KeyModifiers ctrl_shift{.shift = true, .ctrl = true};
  Type('c', "C", ctrl_shift);  // some windows send the letter as text too
  Down(Typing('s', ctrl_shift));
  Down(Typing('C', ctrl_shift));  // reported in capitals with Caps Lock
  Settle();
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(requests,
            (std::vector<WindowRequest>{WindowRequest::kCopyWords, WindowRequest::kToggleSpeech,
                                        WindowRequest::kCopyWords}));
  // Without Shift these reach the viewer as 3 and 19, and adding Alt makes Ctrl+Shift+C an Alt
  // letter (46). Other Ctrl+Shift letters stay control characters (x is 24), and their text is
  // dropped.
  Down(Typing('c', Ctrl()));
  Down(Typing('s', Ctrl()));
  Down(Typing('c', {.shift = true, .ctrl = true, .left_alt = true}));
  Type('x', "X", ctrl_shift);
  Settle();
  EXPECT_EQ(keys, (std::deque<Key>{Key::Char(3), Key::Char(19), Key::Extended(46), Key::Char(24)}));
  EXPECT_EQ(requests.back(), WindowRequest::kNone);
}

// What follows decides whether right Alt is AltGr. Text unlike the letter ("@") is typed as it
// stands, while the plain letter means Alt (q is 16). No text before Settle, or another key-down,
// also means Alt (x is 45, f is 33).
TEST_F(SdlKeyTranslator, RightAltIsAltOrAltGrAsTheLayoutSays) {
  Type('q', "@", RightAlt());  // AltGr+Q types "@" on German layouts
  Type('q', "q", RightAlt());  // where right Alt is Alt the plain letter comes
  Down(Typing('x', RightAlt()));
  Settle();  // no text at all: an Alt combination
  Down(Typing('f', RightAlt()));
  Down(Named(KeyName::kDown));  // the next key decides it too
  Settle();
  EXPECT_EQ(keys, (std::deque<Key>{Key::Char('@'), Key::Extended(16), Key::Extended(45),
                                   Key::Extended(33), Key::Extended(80)}));
}

TEST_F(SdlKeyTranslator, KeypadDigitsFollowNumLock) {
  // With Num Lock the digit comes from the text; without it, keypad 8 is Up (72) and keypad 7 is
  // Home (71).
  Down(Named(KeyName::kKeypad8, NumLock()));
  Text("8");
  Down(Named(KeyName::kKeypad8));
  Down(Named(KeyName::kKeypad7));
  Settle();
  EXPECT_EQ(keys, (std::deque<Key>{Key::Char('8'), Key::Extended(72), Key::Extended(71)}));
}

TEST_F(SdlKeyTranslator, CtrlBreakEndsAtOnceWithoutTheKeysTypedBefore) {
  // The Break drops the 'a' and the Down still queued and enters first; keys after it queue as
  // usual.
  Type('a', "a");
  Down(Named(KeyName::kDown));
  Down(Named(KeyName::kPause, Ctrl()));
  Type('b', "b");
  Settle();
  EXPECT_EQ(keys, (std::deque<Key>{Key::Break(), Key::Char('b')}));
}

// Keys held down or typed ahead while the viewer is busy (a page's tune):
// the buffer keeps the first 15, the rest are lost with a beep each time,
// and Ctrl+Break still gets in.
TEST_F(SdlKeyTranslator, TheKeyboardBufferHoldsFifteenKeysAndBeepsWhenFull) {
  // Sixty presses fill the kBufferKeys slots with Down, and the rest, along with the 'x' after
  // them, are lost.
  for (int repeat = 0; repeat < 60; ++repeat) Down(Named(KeyName::kDown));
  Type('x', "x");
  Settle();
  EXPECT_EQ(keys, std::deque<Key>(KeyTranslator::kBufferKeys, Key::Extended(80)));
  // TakeOverflow reports a loss once, then reads false until the next loss.
  EXPECT_TRUE(translator.TakeOverflow());
  EXPECT_FALSE(translator.TakeOverflow()) << "one beep for what was lost so far";

  // Read one: one more fits, and the next is lost again.
  keys.pop_front();
  // The one freed slot takes 'y' without overflow; 'z' then finds the buffer full again.
  Type('y', "y");
  EXPECT_FALSE(translator.TakeOverflow());
  Type('z', "z");
  EXPECT_TRUE(translator.TakeOverflow());
  EXPECT_EQ(keys.back(), Key::Char('y'));

  // Ctrl+Break gets in even when the buffer is full, leaving only itself queued.
  Down(Named(KeyName::kPause, Ctrl()));
  EXPECT_EQ(keys, std::deque<Key>{Key::Break()});
}

TEST_F(SdlKeyTranslator, TextBecomesCodePage437) {
  // Each letter of the text becomes a single code page byte (é is 130, ñ is 164); a character the
  // code page lacks enters nothing.
  Type('e', "\xC3\xA9");      // é
  Type('e', "\xE2\x82\xAC");  // € is not in the code page
  // A key with no DOS meaning still lets its text through, here two characters committed at once.
  Down(Named(KeyName::kOther));
  Text(
      "\xC3\xB1"
      "a");  // ña, as an input method may commit it
  Settle();
  EXPECT_EQ(keys, (std::deque<Key>{Key::Char(130), Key::Char(164), Key::Char('a')}));
}

// Characters the code page has map to one byte each; control characters and characters outside the
// code page are dropped.
TEST(Cp437Text, MapsWhatTheCodePageHasAndDropsTheRest) {
  EXPECT_EQ(Utf8ToCp437("Az~ "), "Az~ ");
  EXPECT_EQ(Utf8ToCp437("\xC3\x9F\xC2\xA3\xE2\x96\x91\xC2\xA0"), "\xE1\x9C\xB0\xFF");  // ß £ ░ nbsp
  EXPECT_EQ(Utf8ToCp437("\t\r\x7F"), "");            // control characters are not typed
  EXPECT_EQ(Utf8ToCp437("\xF0\x9F\x98\x80x"), "x");  // an emoji: not in the code page
  // Malformed sequences are skipped without eating what follows.
  EXPECT_EQ(Utf8ToCp437("\xC3"
                        "a\x80"
                        "b\xE2\x82"),
            "ab");
}

}  // namespace
}  // namespace folio
