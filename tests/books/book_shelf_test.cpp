// The shelf file of books read before: what is read back of it, however
// it was written or damaged, and the order books are kept in.

#include "books/book_shelf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace folio {
namespace {

using Shelf = std::vector<ShelfBook>;

TEST(BookShelf, ReadsBackWhatItWrites) {
  const Shelf shelf{
      {"/home/r/bike.zip", "", 12}, {"/home/r/two.zip", "BIKE", 0}, {"/books/new book", "", -1}};
  const std::string file = FormatShelf(shelf);
  EXPECT_EQ(file,
            "folio shelf 1\n12\t\t/home/r/bike.zip\n0\tBIKE\t/home/r/two.zip\n-\t\t/books/new "
            "book\n");
  EXPECT_EQ(ParseShelf(file), shelf);
}

TEST(BookShelf, PassesOverLinesItDidNotWrite) {
  const std::string head = "folio shelf 1\n";
  struct Case {
    const char* what;
    std::string file;
    Shelf books;
  };
  const Case cases[] = {
      {"empty", "", {}},
      {"another header", "folio shelf 2\n3\t\t/a\n", {}},
      {"no header", "3\t\t/a\n", {}},
      {"a relative path", head + "3\t\ta\n4\t\t/b\n", {{"/b", "", 4}}},
      {"a page past 32767", head + "32768\t\t/a\n", {}},
      {"a negative page", head + "-1\t\t/a\n", {}},
      {"a leading zero", head + "07\t\t/a\n", {}},
      {"a page with a blank", head + " 7\t\t/a\n", {}},
      {"too few fields", head + "7\t/a\n", {}},
      {"a control character", head + "7\t\t/a\x1b[2J\n", {}},
      {"a tab in the path", head + "7\t\t/a\tb\n", {}},
      {"a last line cut short", head + "7\t\t/a\n8\t\t/b", {{"/a", "", 7}}},
      {"CR LF line ends", head + "7\t\t/a\r\n", {}},
      {"the same book twice",
       head + "7\t\t/a\n8\t\t/a\n9\tx\t/a\n",
       {{"/a", "", 7}, {"/a", "x", 9}}},
      {"a path too long", head + "7\t\t/" + std::string(kShelfPathLimit, 'a') + "\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseShelf(c.file), c.books) << c.what;
}

TEST(BookShelf, KeepsTheLastReadFirstAndNoMoreThanItsBooks) {
  Shelf shelf;
  for (int i = 0; i < 12; ++i) shelf = PutOnShelf(shelf, {"/b" + std::to_string(i), "", i});
  ASSERT_EQ(shelf.size(), kShelfBooks);
  EXPECT_EQ(shelf.front().path, "/b11");
  EXPECT_EQ(shelf.back().path, "/b4");
  // Read again, a book moves to the front with its new page, once.
  shelf = PutOnShelf(shelf, {"/b6", "", 40});
  ASSERT_EQ(shelf.size(), kShelfBooks);
  EXPECT_EQ(shelf.front(), (ShelfBook{"/b6", "", 40}));
  EXPECT_EQ(
      std::count_if(shelf.begin(), shelf.end(), [](const ShelfBook& b) { return b.path == "/b6"; }),
      1);
  // What the shelf cannot keep leaves it as it was.
  EXPECT_EQ(PutOnShelf(shelf, {"relative", "", 1}), shelf);
  EXPECT_EQ(PutOnShelf(shelf, {"/a\nb", "", 1}), shelf);
  // A file of more lines than books is read no further.
  std::string file = "folio shelf 1\n";
  for (int i = 0; i < 20; ++i) file += "1\t\t/x" + std::to_string(i) + "\n";
  EXPECT_EQ(ParseShelf(file).size(), kShelfBooks);
}

}  // namespace
}  // namespace folio
