// Which lines hold a phrase: letters a..z folded, every other byte exact,
// each column a start, nothing past the line's end.

#include "search/phrase_match.h"

#include <gtest/gtest.h>

#include <string>

namespace folio {
namespace {

using namespace std::string_literals;

struct LineCase {
  std::string line;
  std::string phrase;  // as the entry makes it: no a..z
  bool holds;
};

const LineCase kLineCases[] = {
    {"a LAMP here", "LAMP", true},
    {"Lamp", "LAMP", true},
    {"lamp", "LAMP", true},
    {"lAmP", "LAMP", true},
    {"X", "X", true},
    {"LAM", "LAMP", false},  // the line ends first
    {"LAMPS", "LAMP", true},
    {"LAM P", "LAMP", false},
    {"AAAB", "AAB", true},  // a failed start is retried one column on
    {"ABABAC", "ABAC", true},
    {"{lamp}", "[LAMP]", false},  // "{" and "[" differ by 32 but are no letters
    {"[lamp]", "[LAMP]", true},
    {"`", "@", false},
    {"\xE9t\xE9", "\xC9T\xC9", false},  // only a..z fold
    {"\xC9t\xC9", "\xC9T\xC9", true},
    {"x\0hy"s, "\0H"s, true},  // an extended key's 0 in the phrase
    {"x hy", "\0H"s, false},
    {"anything", "", false},  // an empty phrase matches nothing
    {"", "A", false},
    {"120/130/140", "130/140", true},
};

TEST(LineHoldsPhrase, FoldsLettersOnlyAndTriesEveryColumn) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE("line \"" + c.line + "\", phrase \"" + c.phrase + "\"");
    EXPECT_EQ(LineHoldsPhrase(c.line, c.phrase), c.holds);
  }
}

TEST(MatchRestOfPhrase, ComparesFromTheGivenStartToThePhrasesEnd) {
  EXPECT_TRUE(MatchRestOfPhrase("xLAMP", 1, "LAMP"));
  EXPECT_TRUE(MatchRestOfPhrase("xlamp", 1, "LAMP"));
  EXPECT_FALSE(MatchRestOfPhrase("xLAMP", 2, "LAMP"));
  EXPECT_FALSE(MatchRestOfPhrase("xLAM", 1, "LAMP"));  // runs past the end
  EXPECT_TRUE(MatchRestOfPhrase("L", 0, "L"));         // one character: at once
}

}  // namespace
}  // namespace folio
