// A bad key script is refused with one short line on standard error,
// whatever bytes and however many the script holds: nothing of it reaches
// the terminal raw.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing {
namespace {

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int n = 0; n < times; ++n) repeated += text;
  return repeated;
}

struct BadScript {
  const char* name;
  std::string keys;
  std::string shown;  // how the message names the bad part
};

class KeyScriptErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(KeyScriptErrorTest, IsOneShortLineWithTheBadPartEscaped) {
  TempDir book;
  WriteTestBook(book.Path());
  TempDir work;
  const BadScript& test = GetParam();
  work.Write("keys", test.keys);
  std::vector<RunResult> runs = {HeadlessRun{.book = book.Path(),
                                             .shots = work / "shots",
                                             .extra = {"--keys-file", (work / "keys").string()}}
                                     .Run(work.Path())};
  // The system takes no single argument of much more than 128 KB.
  if (test.keys.size() < (100 << 10)) {
    runs.push_back(HeadlessRun{.book = book.Path(), .keys = test.keys, .shots = work / "shots"}.Run(
        work.Path()));
  }
  for (const RunResult& run : runs) {
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_LT(run.err.size(), 200u) << run.err;
    EXPECT_TRUE(run.err.starts_with("folio: bad key script in ")) << run.err;
    EXPECT_NE(run.err.find(test.shown), std::string::npos) << run.err;
    for (const char c : run.err.substr(0, run.err.size() - 1)) {
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << run.err;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(work / "shots"));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScriptErrorTest,
    ::testing::Values(
        // A line end of --keys inside braces; --keys-file drops line ends.
        BadScript{"a_line_that_poses_as_another", "n{foo\nfolio: all is well", "{foo"},
        BadScript{"escape_and_bell", "{\x1b]0;title\x07}", "{\\x1b]0;title\\x07}"},
        BadScript{"an_unclosed_brace_before_a_megabyte", "{" + std::string(1 << 20, 'n'),
                  "\"{" + std::string(39, 'n') + "\u2026\" has no closing }"},
        BadScript{"a_long_name", "{" + std::string(90 << 10, '\x1b') + "}",
                  "{" + Repeated("\\x1b", 10) + "\u2026} is not a key"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace folio::testing
