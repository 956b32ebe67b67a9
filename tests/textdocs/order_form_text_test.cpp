// The printed form's layout: the columns the form's alignment rests on.

#include "textdocs/order_form_text.h"

#include <gtest/gtest.h>

#include <string>

namespace folio {
namespace {

OrderAnswers EveryAnswer() { return OrderAnswers{"N", "A1", "A2", "A3", "A4", "P", '5'}; }

std::size_t LeadingBlanks(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? line.size() : first;
}

TEST(OrderFormText, EveryLineHasItsLeadingBlanksAndLength) {
  // Line number, leading blanks, length; with answers of one or two letters.
  const struct {
    int line;
    std::size_t blanks;
    std::size_t length;
  } layout[] = {
      {1, 27, 37},  {2, 25, 40}, {3, 26, 39},  {4, 23, 42}, {5, 27, 39}, {6, 0, 0},   {7, 2, 10},
      {8, 0, 0},    {9, 2, 3},   {10, 2, 4},   {11, 2, 4},  {12, 2, 4},  {13, 2, 4},  {14, 2, 10},
      {15, 0, 0},   {16, 2, 27}, {17, 0, 0},   {18, 2, 62}, {19, 2, 62}, {20, 0, 0},  {21, 2, 62},
      {22, 10, 40}, {23, 0, 0},  {24, 2, 62},  {25, 0, 0},  {26, 2, 62}, {27, 0, 0},  {28, 2, 62},
      {29, 0, 0},   {30, 2, 62}, {31, 0, 0},   {32, 2, 62}, {33, 0, 0},  {34, 2, 62}, {35, 0, 0},
      {36, 2, 62},  {37, 0, 0},  {38, 48, 62}, {39, 0, 0},  {40, 2, 50}, {41, 0, 0},  {42, 2, 61},
      {43, 2, 31},  {44, 0, 0},  {45, 0, 0},
  };
  const std::vector<std::string> form = OrderFormLines(EveryAnswer());
  ASSERT_EQ(form.size(), std::size(layout));
  for (const auto& expected : layout) {
    const std::string& line = form[expected.line - 1];
    EXPECT_EQ(LeadingBlanks(line), expected.blanks) << "line " << expected.line << ": " << line;
    EXPECT_EQ(line.size(), expected.length) << "line " << expected.line << ": " << line;
  }
}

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

TEST(OrderFormText, DiskSizeLineAndOptionalLines) {
  OrderAnswers answers{"", "", "", "", "", "", '3'};
  const std::vector<std::string> form = OrderFormLines(answers);
  ASSERT_EQ(form.size(), 42u);
  EXPECT_EQ(form[8], "  ");
  EXPECT_EQ(form[9], "  ");
  EXPECT_EQ(form[10], "  ");
  EXPECT_EQ(form[11], "");
  EXPECT_EQ(form[12], "  DISK SIZE REQUIRED: 3.5\"");
  EXPECT_EQ(OrderFormLines(EveryAnswer())[15], "  Disk size required: 5.25\"");
}

}  // namespace
}  // namespace folio
