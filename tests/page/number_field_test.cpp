#include "page/number_field.h"

#include <gtest/gtest.h>

#include <string_view>

namespace folio {
namespace {

struct FieldCase {
  std::string_view line;
  int16_t value;
};

class NumberFieldTest : public ::testing::TestWithParam<FieldCase> {};

// Each line is read as one field from column 1.
TEST_P(NumberFieldTest, ReadsTheFieldAtColumnOne) {
  std::size_t column = 1;
  EXPECT_EQ(ReadNumber(GetParam().line, column), GetParam().value) << '"' << GetParam().line << '"';
}

// How a field's characters read is PascalVal's table; these are what the
// page adds to it.
INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldTest,
                         ::testing::Values(FieldCase{"123", 123}, FieldCase{"-$10", -16},
                                           FieldCase{"42 ", 0},
                                           // Worked out in 32 bits, kept as the low 16 as signed.
                                           FieldCase{"40000", -25536}, FieldCase{"$FFFF", -1},
                                           FieldCase{"32767", 32767}, FieldCase{"32768", -32768},
                                           FieldCase{"99999", -31073},
                                           // Only five characters count, blanks included.
                                           FieldCase{"   100", 10}, FieldCase{"123456", 12345},
                                           FieldCase{"-40000", -4000}, FieldCase{"   $FFFF", 15},
                                           FieldCase{"12345/6", 12345}, FieldCase{"/7", 0}));

TEST(ReadNumberTest, MovesPastTheSlashAndKeepsGoingBeyondTheEnd) {
  const std::string_view line = "10/ 20/";
  std::size_t column = 1;
  EXPECT_EQ(ReadNumber(line, column), 10);
  EXPECT_EQ(column, 4u);
  EXPECT_EQ(ReadNumber(line, column), 20);  // a blank right after "/" is skipped
  EXPECT_EQ(column, 8u);
  EXPECT_EQ(ReadNumber(line, column), 0);  // beyond the end of the line
  EXPECT_EQ(ReadNumber(line, column), 0);
}

TEST(ReadNumberTest, DropsTheCharactersAfterTheFifthUpToTheSlash) {
  std::size_t column = 1;
  EXPECT_EQ(ReadNumber("12345678/9", column), 12345);
  EXPECT_EQ(ReadNumber("12345678/9", column), 9);
}

struct NumbersCase {
  std::string_view line;
  std::size_t start_column;
  int count;
  Numbers numbers;
};

class ReadNumbersTest : public ::testing::TestWithParam<NumbersCase> {};

TEST_P(ReadNumbersTest, ReadsFieldsFromTheStartColumn) {
  const NumbersCase& c = GetParam();
  EXPECT_EQ(ReadNumbers(c.line, c.start_column, c.count), c.numbers) << '"' << c.line << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadNumbersTest,
    ::testing::Values(
        // Column 11 falls on the last digit of 30: fields "0", "40" and two empty ones.
        NumbersCase{"re 10/20/30/40", 11, 4, {0, 40, 0, 0, 0, 0}},
        NumbersCase{"rectangle 10/20/30/40", 11, 4, {10, 20, 30, 40, 0, 0}},
        NumbersCase{"ellipse 320/100/0/360/50/20", 9, 6, {320, 100, 0, 360, 50, 20}},
        // A blank after the last number makes it 0; missing numbers are 0.
        NumbersCase{"10/20/30 ", 1, 3, {10, 20, 0, 0, 0, 0}},
        NumbersCase{"10/20", 1, 4, {10, 20, 0, 0, 0, 0}},
        NumbersCase{"5/6/7/8/9", 1, 2, {5, 6, 0, 0, 0, 0}},
        NumbersCase{"ch", 14, 1, {0, 0, 0, 0, 0, 0}}, NumbersCase{"", 1, 6, {0, 0, 0, 0, 0, 0}},
        NumbersCase{"//3", 1, 3, {0, 0, 3, 0, 0, 0}}));

}  // namespace
}  // namespace folio
