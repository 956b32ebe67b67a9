// The printed form's text: every line of it, and the columns its alignment
// rests on.

#include "textdocs/order_form_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/folio_test_support.h"
#include "support/test_data.h"

namespace folio {
namespace {

OrderAnswers EveryAnswer() { return OrderAnswers{"N", "A1", "A2", "A3", "A4", "P", '5'}; }

// The whole form, line for line, against the lines kept in tests/data/:
// where every column starts and how long every line is.
struct GoldenCase {
  const char* name;
  OrderAnswers answers;
  const char* golden;
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class OrderFormGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(OrderFormGolden, IsTheKeptFormLineForLine) {
  const GoldenCase& c = GetParam();
  const std::vector<std::string> expected = testing::ReadLines(testing::TestDataPath(c.golden));
  const std::vector<std::string> form = OrderFormLines(c.answers);
  for (std::size_t line = 0; line < std::min(form.size(), expected.size()); ++line) {
    EXPECT_EQ(form[line], expected[line]) << c.golden << " line " << line + 1;
  }
  EXPECT_EQ(form.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OrderFormGolden,
    ::testing::Values(
        // Answers of one or two letters on every line, the 5.25" disk.
        GoldenCase{"EveryAnswer", EveryAnswer(), "order_form_every_answer.txt"},
        // Empty name and address lines still print as blanks; the optional
        // lines are left out; the 3.5" disk line is in capitals.
        GoldenCase{"NoOptionalAnswers", OrderAnswers{"", "", "", "", "", "", '3'},
                   "order_form_no_optional_answers.txt"}),
    testing::NameField());

TEST(OrderFormText, ProductRowsFillTheFourColumns) {
  const std::vector<std::string> form = OrderFormLines(EveryAnswer());
  const std::string& rule = form[18];
  ASSERT_EQ(rule, "  =====  ===============================  ==========  ========");
  for (std::size_t row = 19; row < form.size(); ++row) {
    const std::string& line = form[row];
    if (line.size() != rule.size() || line.find("$9.95") == std::string::npos) continue;
    SCOPED_TRACE(line);
    // Quantity 3-7, product 10-40 (opening with "_"), price 43-52, subtotal 55-62.
    EXPECT_EQ(line.substr(0, 9), "  _____  ");
    EXPECT_EQ(line[9], '_');
    EXPECT_EQ(line[39], '_');
    EXPECT_EQ(line.substr(40, 22), "  ___$9.95__  ________");
  }
}

}  // namespace
}  // namespace folio
