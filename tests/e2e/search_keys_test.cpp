// SEARCH through the real binary: key bytes in the entry and on hit pages,
// the entry field's drawing, and a page file that is missing.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "e2e/search_screens.h"
#include "support/folio_test_support.h"

namespace folio::testing {
namespace {

using namespace search_screens;

TEST(SearchKeys, AnExtendedKeyOnAHitPageLeavesItsSecondByteToTheEntry) {
  TempDir book;
  WriteBookWithPhrases(book, {{3, "lamp\n"}});
  TempDir shots;
  // 1 "s"; 2-5 "lamp"; 6 Enter; 7 Down on the hit; 8 Enter; 9 "x".
  const RunResult run = RunKeys(book, shots, "slamp{Enter}{Down}{Enter}x");
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_EQ(ShownPageMark(Shot(shots, 7)), 3);
  // Down's second byte, 80, is the entry's first key: "P".
  EXPECT_TRUE(ShowsDialog(Shot(shots, 8), false, "P"));
  // "P" from page 0: page 0's pixel block has a "p".
  EXPECT_EQ(ShownPageMark(Shot(shots, 9)), 0);
}

TEST(SearchKeys, AnExtendedKeyInTheEntryAddsAZeroAndItsScanCode) {
  TempDir book;
  using namespace std::literals;
  WriteBookWithPhrases(book, {{20, "x\0hy\n"s}});
  TempDir shots;
  // 1 "s"; 2 Up (0 and 72, "H"); 3 Enter; 4 "x".
  const RunResult run = RunKeys(book, shots, "s{Up}{Enter}x");
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_TRUE(ShowsDialog(Shot(shots, 3), false, "\0H"sv));
  EXPECT_EQ(ShownPageMark(Shot(shots, 4)), 20);
}

TEST(SearchKeys, EscOnAHitPageOnlyBringsBackTheDialog) {
  TempDir book;
  WriteBookWithPhrases(book, {{3, "lamp\n"}, {10, "lamp\n"}});
  TempDir shots;
  // 1 "s"; 2-5 "lamp"; 6 Enter; 7 Esc on the hit; 8 Enter; 9 "x".
  const RunResult run = RunKeys(book, shots, "slamp{Enter}{Esc}{Enter}x");
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_EQ(ShownPageMark(Shot(shots, 7)), 3);
  EXPECT_TRUE(ShowsDialog(Shot(shots, 8), false, "LAMP"));
  EXPECT_EQ(ShownPageMark(Shot(shots, 9)), 10);
}

TEST(SearchKeys, ALongEntryRunsPastTheFieldAndLeavesItsTailBehind) {
  TempDir book;
  WriteTestBook(book.Path());
  TempDir shots;
  // 43 characters: the 37th and later start right of the field's frame.
  const std::string typed = "THE ENTRY FIELD HOLDS THIRTY-SIX, NOT MORE!";
  ASSERT_EQ(typed.size(), 43u);
  std::string keys = "s" + typed;
  for (int i = 0; i < 8; ++i) keys += "{Backspace}";
  keys += "{Esc}";
  const RunResult run = RunKeys(book, shots, keys);
  ASSERT_EQ(run.status, 0) << run.err;

  // All 43 typed: the entry runs on past the frame at x 519.
  EXPECT_TRUE(ShowsDialog(Shot(shots, 45), false, typed));
  // Eight Backspaces leave 35 characters. Only up to x 518 is cleared: the
  // 36th character's place is blank, and the 37th to 43rd stay at x 520 on.
  Surface expected = ExpectedDialog(false, typed.substr(0, 35));
  expected.OutTextXY(520, kEntryY, typed.substr(36));
  EXPECT_TRUE(SameRegion(Shot(shots, 53), expected, kWholeScreen));
}

TEST(SearchKeys, AMissingPageFileEndsTheRunWithError2WhenTheScanReachesIt) {
  TempDir book;
  WriteBookWithPhrases(book, {{39, "lamp\n"}});
  std::filesystem::remove(book / "40");
  TempDir shots;
  // 1 "s"; 2-5 "lamp"; 6 Enter; 7 "x" on 39; 8 Enter: the scan reaches 40.
  const RunResult run = RunKeys(book, shots, "slamp{Enter}x{Enter}{Esc}");

  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(
      std::regex_match(run.out, std::regex("Runtime error 002 at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n")))
      << run.out;
  EXPECT_EQ(ShownPageMark(Shot(shots, 7)), 39);
  EXPECT_FALSE(std::filesystem::exists(ShotPath(shots.Path(), 9, "png")));
  EXPECT_FALSE(book.Exists("resume"));
}

}  // namespace
}  // namespace folio::testing
