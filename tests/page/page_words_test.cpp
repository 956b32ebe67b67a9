#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"

namespace folio::testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PageTest, TheWordsOfTextBlocksAndBigTextAreKeptInTheOrderDrawn) {
  Paint(
      "bi 5C 320/20\nA Title  \n"
      "text 8/40\nFirst line\n   \nsecond\xe1 line  \n~\n"
      "rectangle 10/20/30/40\n"
      "bi 2L 10/180\nfooter\n");
  EXPECT_EQ(Screen().Words().drawn, (Lines{"A Title", "First line", "second\xe1 line", "footer"}));
}

TEST_F(PageTest, ClearingTheScreenForgetsItsWords) {
  Paint("text 0/0\nword\n~\n");
  ASSERT_EQ(Screen().Words().drawn.size(), 1u);
  Screen().ClearDevice();
  EXPECT_TRUE(Screen().Words().drawn.empty());
  Paint("text 0/0\nagain\n~\n");
  Screen().Reset();
  EXPECT_TRUE(Screen().Words().drawn.empty());
}

}  // namespace
}  // namespace folio::testing
