// How the export finds each entry on the index page's lines and the title
// it gives the entry's chapter.
#include "author/index_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/folio_test_support.h"

namespace folio {
namespace {

struct LineCase {
  const char* name;
  std::vector<std::string> words;  // the index page's lines
  // In these cases entry i is the one listed under the number i + 1.
  int entry;                       // of kGotoEntries, from 0
  // With -1, FindIndexLine must find nothing and title is not checked.
  int line;                        // the line found; -1 for none
  const char* title;
};

class IndexLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(IndexLines, FindTheEntrysLineAndTitle) {
  const LineCase& c = GetParam();
  const std::optional<IndexLine> found =
      FindIndexLine(c.words, kGotoEntries[static_cast<std::size_t>(c.entry)]);
  if (c.line < 0) {
    EXPECT_FALSE(found.has_value());
    return;
  }
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->line, static_cast<std::size_t>(c.line));
  EXPECT_EQ(found->title, c.title);
}

// Leader dots and a trailing page number are dropped, but "Year 2000" and "Route5" keep their
// digits; "10" does not match entry number 1; of two matching lines the first wins; "1.Welcome"
// fails because a blank must follow the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexLines,
    ::testing::Values(
        LineCase{"leader_and_page", {"Index", " 1  Welcome .......    0"}, 0, 1, "Welcome"},
        LineCase{"two_digits", {"10  Layout craft ........   41"}, 9, 0, "Layout craft"},
        LineCase{"page_after_blanks_only",
                 {"13  Publishing checklist    55"},
                 12,
                 0,
                 "Publishing checklist"},
        LineCase{"chart_keeps_its_words",
                 {"14  Chart of commands (text)"},
                 13,
                 0,
                 "Chart of commands (text)"},
        LineCase{"another_number_at_the_end_stays", {" 2  Year 2000"}, 1, 0, "Year 2000"},
        LineCase{"a_number_run_into_the_title_stays", {" 2  Route5"}, 1, 0, "Route5"},
        LineCase{"one_is_not_ten", {"10  Layout", " 1  Welcome"}, 0, 1, "Welcome"},
        LineCase{"no_blank_after_the_number", {"1.Welcome"}, 0, -1, ""},
        LineCase{"number_alone", {"  3"}, 2, 0, ""},
        LineCase{"the_first_of_two", {" 4  The commands", " 4  Again"}, 3, 0, "The commands"},
        LineCase{"not_listed", {"Index", "Type a number"}, 4, -1, ""}),
    testing::NameField{});

}  // namespace
}  // namespace folio
