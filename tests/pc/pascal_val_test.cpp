/*
 * Pins PascalVal to the way Pascal's Val reads a 32-bit integer: leading blanks, one sign, then
 * decimal or "$" hex digits, with zero for any text that is not wholly a number or does not fit.
 * LowWord keeps the low 16 bits as a signed value.
 */
#include "pc/pascal_val.h"

#include <gtest/gtest.h>

#include <string>

namespace folio {
namespace {

struct Conversion {
  std::string text;
  int32_t value;
};

TEST(PascalVal, ReadsWhatValAcceptsAndZeroForTheRest) {
  // Decimal must fit a signed 32-bit value, down to -2147483647 only, while hex may use all 32
  // bits and is read as their signed value, so "$FFFFFFFF" is -1.
  const Conversion cases[] = {
      {"12", 12},
      {"123", 123},
      {"0", 0},
      {"  12", 12},
      {"+12", 12},
      {"-3", -3},
      {"0007", 7},
      {"$C", 12},
      {"$c", 12},
      {"$Ff", 255},
      {"-$10", -16},
      {"+$A", 10},
      {"$FFFFFFFF", -1},
      {"$000000000A", 10},  // width does not matter, only the value
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      {"70000", 70000},
      // Not numbers.
      {"", 0},
      {"   ", 0},
      {"+", 0},
      {"-", 0},
      {"$", 0},
      {"+$", 0},
      {"abc", 0},
      {"x4", 0},
      {"/7", 0},
      {"12 ", 0},
      {"1 2", 0},
      {"- 3", 0},
      {"12\n", 0},
      {"\t12", 0},  // only blanks are skipped
      {"1.5", 0},
      {"4x", 0},
      {"12a", 0},
      {"$G", 0},
      {"1A", 0},
      {"--1", 0},
      {"+-3", 0},
      {"$-1", 0},
      // Out of range.
      {"2147483648", 0},
      {"-2147483648", 0},
      {"4294967308", 0},  // would wrap to 12 in 32 bits
      {"99999999999999999999999", 0},
      {"$100000000", 0},
  };
  for (const Conversion& c : cases) {
    EXPECT_EQ(PascalVal(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(LowWord, KeepsTheLowSixteenBitsAsSigned) {
  // Example: 70000 is 65536 + 4464, so its low word is 4464; 32768 sets the top bit of the word
  // and reads as -32768.
  EXPECT_EQ(LowWord(32767), 32767);
  EXPECT_EQ(LowWord(32768), -32768);
  EXPECT_EQ(LowWord(70000), 4464);
  EXPECT_EQ(LowWord(65548), 12);
  EXPECT_EQ(LowWord(-1), -1);
  EXPECT_EQ(LowWord(-65536), 0);
}

}  // namespace
}  // namespace folio
