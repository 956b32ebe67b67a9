// SEARCH through the real binary: what counts as a match in a page file.

#include <gtest/gtest.h>

#include <string>

#include "e2e/search_screens.h"
#include "support/folio_test_support.h"

namespace folio::testing {
namespace {

using namespace search_screens;

// Types `phrase` (letters, digits and signs only) in a SEARCH from page 0
// and gives the page mark the first hit shows, or -1 for the dialog.
int FirstHit(const TempDir& book, const std::string& phrase) {
  TempDir shots;
  const RunResult run = RunKeys(book, shots, "s" + phrase + "{Enter}x");
  EXPECT_EQ(run.status, 0) << run.err;
  // Keys: "s", the phrase, Enter; the next read is the hit's wait.
  return ShownPageMark(Shot(shots, static_cast<int>(phrase.size()) + 3));
}

TEST(SearchMatch, FoldsOnlyTheLettersAToZ) {
  TempDir book;
  WriteBookWithPhrases(book, {{20, "{lamp}\n"},  // "{" is "[" + 32: not a letter
                              {25, "[Lamp]\n"},
                              {30, "[LAMP]\n"},
                              {35, "x[lamp]x\n"}});
  TempDir shots;
  // 1 "s"; 2-7 "[lamp]"; 8 Enter; 9 "x"; 10 Enter; 11 "x"; 12 Enter;
  // 13 "x"; 14 Enter; 15 Esc.
  const RunResult run = RunKeys(book, shots, "s[lamp]{Enter}x{Enter}x{Enter}x{Enter}{Esc}");
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_TRUE(ShowsDialog(Shot(shots, 8), false, "[LAMP]"));
  EXPECT_EQ(ShownPageMark(Shot(shots, 9)), 25);
  EXPECT_EQ(ShownPageMark(Shot(shots, 11)), 30);
  EXPECT_EQ(ShownPageMark(Shot(shots, 13)), 35);
  EXPECT_TRUE(ShowsDialog(Shot(shots, 15), true, "[LAMP]"));
}

TEST(SearchMatch, LooksAtTheRawLinesOfThePageFile) {
  TempDir book;
  // A rectangle command: painted as lines, never as text.
  WriteBookWithPhrases(book, {{12, "rectangle 100/120/130/140\n"}});
  struct Case {
    std::string phrase;
    int first_hit;
  };
  const Case cases[] = {
      {"120/130", 12},  // among the numbers
      {"ectang", 12},   // in the command word
      {"ectangle 1", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(FirstHit(book, c.phrase), c.first_hit);
  }
}

TEST(SearchMatch, APhraseNeverRunsOnIntoTheNextLineOrPastColumn80) {
  TempDir book;
  WriteBookWithPhrases(book, {
                                 {12, "quick brown\nfox jumps\n"},
                                 {14, "brown fox\n"},
                                 {16, std::string(76, '-') + "ZEBRA\n"},  // cut to "ZEBR"
                                 {18, std::string(75, '-') + "zebra\n"},  // ends at column 80
                             });
  EXPECT_EQ(FirstHit(book, "brown fox"), 14);
  EXPECT_EQ(FirstHit(book, "zebra"), 18);
}

TEST(SearchMatch, TheEntryKeepsItsFirstEightyCharacters) {
  const std::string line =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGH";
  ASSERT_EQ(line.size(), 80u);
  TempDir book;
  WriteBookWithPhrases(book, {{30, line + "\n"}});
  // An 81st key would make the phrase longer than any line can hold.
  EXPECT_EQ(FirstHit(book, line + "Q"), 30);
}

}  // namespace
}  // namespace folio::testing
