// SEARCH through the real binary: a reader's walk through the hits of a
// phrase, the "NO MATCH FOUND" box, and what carries over from one SEARCH
// command to the next.

#include <gtest/gtest.h>

#include <string>

#include "e2e/search_screens.h"
#include "support/folio_test_support.h"

namespace folio::testing {
namespace {

using namespace search_screens;

// Nothing is lit but the test book's mark (top rows) and its title at
// (10, 10): the page alone, with no menu bar and no dialog left over.
::testing::AssertionResult ShowsPageAlone(const PngShot& shot, int page) {
  const int mark = ShownPageMark(shot);
  if (mark != page) return ::testing::AssertionFailure() << "shows page mark " << mark;
  const int stray =
      shot.CountLit(0, 0, 639, 199) - shot.CountLit(0, 0, 639, 2) - shot.CountLit(10, 10, 70, 20);
  if (stray != 0) return ::testing::AssertionFailure() << stray << " lit pixels besides the page";
  return ::testing::AssertionSuccess();
}

TEST(SearchWalk, ShowsEachHitOnceThenNoMatchAndReturnsToThePageItStartedFrom) {
  TempDir book;
  WriteBookWithPhrases(book, {{3, "a LAMP here\n"}, {10, "the lamp\n"}});
  TempDir shots;
  // Keys: 1-5 "n" to page 5; 6 "s"; 7-10 "lamp"; 11 Enter; 12 "x" on the
  // hit; 13 Enter; 14 "x" on the hit; 15 Enter; 16 Enter; 17 Esc.
  const RunResult run = RunKeys(book, shots, "nnnnnslamp{Enter}x{Enter}x{Enter}{Enter}{Esc}");
  ASSERT_EQ(run.status, 0) << run.err;

  const PngShot before = Shot(shots, 6);
  ASSERT_EQ(ShownPageMark(before), 5);
  ASSERT_TRUE(HasMenuBar(before));

  EXPECT_TRUE(ShowsDialog(Shot(shots, 7), false, ""));       // nothing searched yet
  EXPECT_TRUE(ShowsDialog(Shot(shots, 11), false, "LAMP"));  // typed in upper case
  EXPECT_TRUE(ShowsPageAlone(Shot(shots, 12), 3));           // before page 5: from page 0
  EXPECT_TRUE(ShowsDialog(Shot(shots, 13), false, "LAMP"));
  EXPECT_TRUE(ShowsPageAlone(Shot(shots, 14), 10));
  EXPECT_TRUE(ShowsDialog(Shot(shots, 15), false, "LAMP"));
  // The scan from page 11 ran through 77 without a hit; Enter scans 77 again.
  EXPECT_TRUE(ShowsDialog(Shot(shots, 16), true, "LAMP"));
  EXPECT_TRUE(ShowsDialog(Shot(shots, 17), true, "LAMP"));

  // Esc: page 5 again, its menu bar with the same button highlighted.
  const PngShot after = FinalShot(shots);
  EXPECT_EQ(ShownPageMark(after), 5);
  EXPECT_TRUE(SameRegion(after, before, kMenuBar));
}

TEST(SearchWalk, HitsOnTheLastTwoPagesBringTheBoxAndANewPhraseClearsIt) {
  TempDir book;
  WriteBookWithPhrases(book, {{76, "lamp\n"}, {77, "LAMP\n"}});
  TempDir shots;
  // 1 "s"; 2-5 "lamp"; 6 Enter; 7 "x" on 76; 8 Enter; 9 "x" on 77;
  // 10 Enter; 11 "x" on 77; 12-17 "pixels" (every page's pixel block);
  // 18 Enter; 19 "x" on page 0; 20 Esc.
  const RunResult run = RunKeys(book, shots, "slamp{Enter}x{Enter}x{Enter}xpixels{Enter}x{Esc}");
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_EQ(ShownPageMark(Shot(shots, 7)), 76);
  // After a hit on 76 the box shows at once, and Enter scans page 77 alone.
  EXPECT_TRUE(ShowsDialog(Shot(shots, 8), true, "LAMP"));
  EXPECT_EQ(ShownPageMark(Shot(shots, 9)), 77);
  // Every further Enter finds page 77 again.
  EXPECT_TRUE(ShowsDialog(Shot(shots, 10), true, "LAMP"));
  EXPECT_EQ(ShownPageMark(Shot(shots, 11)), 77);
  EXPECT_TRUE(ShowsDialog(Shot(shots, 12), true, "LAMP"));
  // A new phrase starts again from page 0, and the box is gone.
  EXPECT_EQ(ShownPageMark(Shot(shots, 19)), 0);
  EXPECT_TRUE(ShowsDialog(Shot(shots, 20), false, "PIXELS"));
}

TEST(SearchWalk, ANewSearchCommandKeepsThePhraseButStartsFromPageZero) {
  TempDir book;
  WriteBookWithPhrases(book, {{3, "lamp\n"}, {10, "lamp\n"}});
  TempDir shots;
  // 1 "s"; 2-5 "lamp"; 6 Enter; 7 "x" on 3; 8 Enter; 9 "x" on 10; 10 Esc
  // (page 0); 11 "s"; 12 Backspace on the empty entry; 13 Enter; 14 "x".
  const RunResult run = RunKeys(book, shots, "slamp{Enter}x{Enter}x{Esc}s{Backspace}{Enter}x");
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_EQ(ShownPageMark(Shot(shots, 9)), 10);
  EXPECT_EQ(ShownPageMark(Shot(shots, 11)), 0);
  // The second command shows the kept phrase, without the box.
  EXPECT_TRUE(ShowsDialog(Shot(shots, 12), false, "LAMP"));
  // Backspace left the entry empty and cleared the field.
  EXPECT_TRUE(ShowsDialog(Shot(shots, 13), false, ""));
  // Enter alone: the kept phrase, from page 0.
  EXPECT_EQ(ShownPageMark(Shot(shots, 14)), 3);
}

TEST(SearchWalk, NothingEverEnteredMatchesNothing) {
  TempDir book;
  WriteTestBook(book.Path());
  TempDir shots;
  const RunResult run = RunKeys(book, shots, "s{Enter}{Esc}");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ShowsDialog(Shot(shots, 3), true, ""));
}

}  // namespace
}  // namespace folio::testing
