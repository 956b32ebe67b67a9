/*
 * Tests ParseKeyScript, which turns a script string into the keys a scripted run types: plain
 * bytes become character keys, braces hold a key name or a "#" byte number, and "{{" stands for a
 * literal brace. A bad script yields no keys at all and an error naming the bad part, escaped and
 * cut so it stays one printable line. NamedKey is also checked on its own for the Alt letter scan
 * codes.
 */
#include "pc/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace folio {
namespace {

// Parses a script the test expects to be valid, failing the test if an error comes back, and
// copies the keys into a vector for comparison.
std::vector<Key> Keys(std::string_view script) {
  KeyScript parsed = ParseKeyScript(script);
  EXPECT_EQ(parsed.error, "") << script;
  return {parsed.keys.begin(), parsed.keys.end()};
}

TEST(KeyScriptTest, PlainBytesAreKeys) {
  EXPECT_EQ(Keys("aA "), (std::vector<Key>{Key::Char('a'), Key::Char('A'), Key::Char(' ')}));
  // A character of several UTF-8 bytes is as many keys.
  EXPECT_EQ(Keys("\xC3\xA9"), (std::vector<Key>{Key::Char(0xC3), Key::Char(0xA9)}));
  // A lone closing brace is an ordinary key; only an opening brace starts a name.
  EXPECT_EQ(Keys("}"), (std::vector<Key>{Key::Char('}')}));
  EXPECT_EQ(Keys("{{x"), (std::vector<Key>{Key::Char('{'), Key::Char('x')}));
  EXPECT_TRUE(Keys("").empty());
}

struct NamedCase {
  const char* name;
  Key key;
};

TEST(KeyScriptTest, NamedKeysOfEveryFamily) {
  // Names ignore case. F1 to F10 use scan codes 59 to 68, and the Shift, Ctrl and Alt groups
  // follow in blocks of ten: 84 to 93, 94 to 103, 104 to 113. Ctrl with a letter gives the control
  // byte, so Ctrl+A is 1 and Ctrl+Z is 26; "#n" gives byte n from 0 to 255.
  const std::vector<NamedCase> cases = {
      {"Enter", Key::Char(13)},        {"esc", Key::Char(27)},
      {"BACKSPACE", Key::Char(8)},     {"Tab", Key::Char(9)},
      {"Up", Key::Extended(72)},       {"down", Key::Extended(80)},
      {"Left", Key::Extended(75)},     {"Right", Key::Extended(77)},
      {"Home", Key::Extended(71)},     {"End", Key::Extended(79)},
      {"PgUp", Key::Extended(73)},     {"pgdn", Key::Extended(81)},
      {"Ins", Key::Extended(82)},      {"Del", Key::Extended(83)},
      {"F1", Key::Extended(59)},       {"f10", Key::Extended(68)},
      {"Shift+F1", Key::Extended(84)}, {"shift+f10", Key::Extended(93)},
      {"Ctrl+F1", Key::Extended(94)},  {"CTRL+F10", Key::Extended(103)},
      {"Alt+F1", Key::Extended(104)},  {"Alt+F10", Key::Extended(113)},
      {"Alt+Q", Key::Extended(16)},    {"alt+a", Key::Extended(30)},
      {"Alt+L", Key::Extended(38)},    {"Alt+Z", Key::Extended(44)},
      {"Alt+M", Key::Extended(50)},    {"Alt+P", Key::Extended(25)},
      {"Ctrl+A", Key::Char(1)},        {"ctrl+z", Key::Char(26)},
      {"Ctrl+Break", Key::Break()},    {"#0", Key::Char(0)},
      {"#255", Key::Char(255)},        {"#65", Key::Char('A')},
  };
  for (const NamedCase& test : cases) {
    // Each name is wrapped in braces to make a one-key script.
    EXPECT_EQ(Keys(std::string("{").append(test.name).append("}")), std::vector<Key>{test.key})
        << test.name;
  }
}

TEST(KeyScriptTest, AltLettersFollowTheKeyboardRows) {
  const std::string rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  // Alt letter scan codes run left to right along each keyboard row from that row's first code, so
  // Alt+W is 17 and Alt+S is 31.
  const int first_scan[] = {16, 30, 44};
  for (int row = 0; row < 3; ++row) {
    for (std::size_t i = 0; i < rows[row].size(); ++i) {
      const std::string name = std::string("Alt+") + rows[row][i];
      EXPECT_EQ(NamedKey(name), Key::Extended(static_cast<uint8_t>(first_scan[row] + i))) << name;
    }
  }
}

TEST(KeyScriptTest, MixesNamedAndPlainKeys) {
  // The "{{" is a literal brace, and the "{" after it starts the name "#66", which is byte 'B'.
  EXPECT_EQ(Keys("a{Down}{{{#66}"),
            (std::vector<Key>{Key::Char('a'), Key::Extended(80), Key::Char('{'), Key::Char('B')}));
}

TEST(KeyScriptTest, BadScriptsNameTheBadPart) {
  struct BadCase {
    const char* script;
    const char* named;
  };
  // Failures include numbers above 255 or negative, empty names and numbers, function keys outside
  // 1 to 10, Ctrl with a non-letter, a blank inside the braces, an unclosed brace and Alt with
  // Break; the error must quote the failing part as written.
  const std::vector<BadCase> cases = {
      {"{#256}", "{#256}"},
      {"x{Foo}y", "{Foo}"},
      {"ab{Enter", "{Enter"},
      {"{}", "{}"},
      {"{#}", "{#}"},
      {"{#-1}", "{#-1}"},
      {"{F11}", "{F11}"},
      {"{F0}", "{F0}"},
      {"{Ctrl+1}", "{Ctrl+1}"},
      {"{ Enter}", "{ Enter}"},
      {"{", "{"},
      {"{Alt+Break}", "{Alt+Break}"},
  };
  for (const BadCase& test : cases) {
    const KeyScript parsed = ParseKeyScript(test.script);
    EXPECT_TRUE(parsed.keys.empty()) << test.script;
    EXPECT_NE(parsed.error.find(test.named), std::string::npos)
        << test.script << " gave: " << parsed.error;
  }
}

// The message names the bad part on one line a terminal shows as it is:
// control bytes, bytes above 126 and backslashes escaped, and a long part
// cut after 40 characters (an escape is never split) with a "…".
TEST(KeyScriptTest, BadPartsAreShownEscapedAndCut) {
  struct ShownCase {
    std::string script;
    std::string error;
  };
  // Forty is the cut length, so a name of exactly forty characters is shown whole and one more
  // brings the ellipsis.
  const std::string forty(40, 'a');
  // Traces: 38 a's plus the four-character escape of 0x1B would pass forty, so the escape is
  // dropped whole for the ellipsis, while 36 a's leave room for it; thirty tabs escape to four
  // characters each, so ten fit. For an unclosed brace the rest of the script, brace included, is
  // quoted and cut at forty, and a newline in it is escaped rather than ending the message.
  const std::vector<ShownCase> cases = {
      {"{foo\nfolio: fake", "\"{foo\\x0afolio: fake\" has no closing }"},
      {"{\x1b[2J\x07}", "{\\x1b[2J\\x07} is not a key"},
      {"{\r\x7f}", "{\\x0d\\x7f} is not a key"},
      {"{a\\x1b}", "{a\\\\x1b} is not a key"},
      {"{\xC3\xA9}", "{\\xc3\\xa9} is not a key"},
      {std::string("{\0}", 3), "{\\x00} is not a key"},
      {"{" + std::string(1 << 20, 'x'), "\"{" + std::string(39, 'x') + "\u2026\" has no closing }"},
      {"{" + forty + "}", "{" + forty + "} is not a key"},
      {"{" + forty + "b}", "{" + forty + "\u2026} is not a key"},
      {"{" + std::string(38, 'a') + "\x1b}", "{" + std::string(38, 'a') + "\u2026} is not a key"},
      {"{" + std::string(36, 'a') + "\x1b}", "{" + std::string(36, 'a') + "\\x1b} is not a key"},
      {"ok{" + std::string(30, '\t') + "}",
       "{" + std::string("\\x09\\x09\\x09\\x09\\x09\\x09\\x09\\x09\\x09\\x09") +
           "\u2026} is not a key"},
  };
  for (const ShownCase& test : cases) {
    const KeyScript parsed = ParseKeyScript(test.script);
    EXPECT_TRUE(parsed.keys.empty());
    EXPECT_EQ(parsed.error, test.error) << test.script.substr(0, 60);
    // No control byte or DEL may survive into the message.
    for (const char c : parsed.error) {
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << parsed.error;
    }
  }
}

}  // namespace
}  // namespace folio
