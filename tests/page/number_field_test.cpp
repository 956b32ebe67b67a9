#include "book_format/number_field.h"

#include <gtest/gtest.h>

#include <string_view>

#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::NameField;

struct FieldCase {
  const char* name;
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
const FieldCase kFieldCases[] = {
    {"Decimal", "123", 123},
    {"NegativeHex", "-$10", -16},
    {"TrailingBlank", "42 ", 0},
    // Worked out in 32 bits, kept as the low 16 as signed.
    {"AboveTheWord", "40000", -25536},
    {"HexAllOnes", "$FFFF", -1},
    {"Largest", "32767", 32767},
    {"OnePastLargest", "32768", -32768},
    {"FiveNines", "99999", -31073},
    // Only five characters count, blanks included.
    {"BlanksCount", "   100", 10},
    {"SixDigits", "123456", 12345},
    {"SignCounts", "-40000", -4000},
    {"BlanksCountBeforeHex", "   $FFFF", 15},
    {"StopsAtTheSlash", "12345/6", 12345},
    {"EmptyField", "/7", 0},
};

INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldTest, ::testing::ValuesIn(kFieldCases), NameField());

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
  const char* name;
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

const NumbersCase kNumbersCases[] = {
    // Column 11 falls on the last digit of 30: fields "0", "40" and two empty ones.
    {"ShortCommandName", "re 10/20/30/40", 11, 4, {0, 40, 0, 0, 0, 0}},
    {"LongCommandName", "rectangle 10/20/30/40", 11, 4, {10, 20, 30, 40, 0, 0}},
    {"SixNumbers", "ellipse 320/100/0/360/50/20", 9, 6, {320, 100, 0, 360, 50, 20}},
    // A blank after the last number makes it 0; missing numbers are 0.
    {"BlankAfterTheLast", "10/20/30 ", 1, 3, {10, 20, 0, 0, 0, 0}},
    {"TooFewNumbers", "10/20", 1, 4, {10, 20, 0, 0, 0, 0}},
    {"MoreThanAskedFor", "5/6/7/8/9", 1, 2, {5, 6, 0, 0, 0, 0}},
    {"StartBeyondTheLine", "ch", 14, 1, {0, 0, 0, 0, 0, 0}},
    {"EmptyLine", "", 1, 6, {0, 0, 0, 0, 0, 0}},
    {"EmptyFields", "//3", 1, 3, {0, 0, 3, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Lines, ReadNumbersTest, ::testing::ValuesIn(kNumbersCases), NameField());

}  // namespace
}  // namespace folio
