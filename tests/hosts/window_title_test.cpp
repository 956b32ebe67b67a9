// The window's title from the book, the place and a notice, as they are told.

#include "hosts/window_title.h"

#include <gtest/gtest.h>

namespace folio {
namespace {

TEST(WindowTitle, LeavesOutWhatIsEmpty) {
  EXPECT_EQ(ComposeWindowTitle("folio", "", ""), "folio");
  EXPECT_EQ(ComposeWindowTitle("folio - book.zip", "page 12 of 77", ""),
            "folio - book.zip - page 12 of 77");
  EXPECT_EQ(ComposeWindowTitle("folio - bike", "", "printed to lpt1.prn"),
            "folio - bike - printed to lpt1.prn");
  EXPECT_EQ(ComposeWindowTitle("folio - bike", "help", "printed to out.pdf"),
            "folio - bike - help - printed to out.pdf");
}

TEST(WindowTitle, ABooksTitleWithMoreIsANoticeOnlyWhileItIsRead) {
  WindowTitle title;
  EXPECT_TRUE(title.NameBook("folio", false));  // the start screen
  // Opening a book from it: its title begins as the start screen's does.
  EXPECT_TRUE(title.NameBook("folio - book", false));
  title.SetPlace("page 0 of 77");
  EXPECT_EQ(title.Text(), "folio - book - page 0 of 77");
  EXPECT_FALSE(title.NameBook("folio - book - page file \"1\" not found", true));
  EXPECT_EQ(title.Text(), "folio - book - page 0 of 77 - page file \"1\" not found");
  EXPECT_FALSE(title.NameBook("folio - book", true));
  EXPECT_EQ(title.Text(), "folio - book - page 0 of 77");
  EXPECT_TRUE(title.NameBook("folio - other", true));
  EXPECT_EQ(title.Text(), "folio - other");
}

}  // namespace
}  // namespace folio
