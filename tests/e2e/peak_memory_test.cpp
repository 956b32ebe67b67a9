// The memory bounds the tests check are the program's own: a test process
// that has grown large does not lend its size to the programs it runs.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "support/bounded_run.h"
#include "support/folio_test_support.h"

namespace folio::testing {
namespace {

constexpr std::size_t kTestsOwn = std::size_t{256} << 20;
constexpr long kSmallProgram = 64L << 20;

TEST(PeakMemory, IsTheProgramsEvenInALargeTestProcess) {
  // Touched, so that it is resident while the program starts.
  const auto held = std::make_unique<char[]>(kTestsOwn);
  std::memset(held.get(), 1, kTestsOwn);

  const RunResult run = RunProgram({"true"});
  EXPECT_EQ(run.status, 0);
  EXPECT_GT(run.peak_memory, 0);
  EXPECT_LT(run.peak_memory, kSmallProgram);

  const BoundedRunResult bounded = RunProgramBounded({"true"}, {}, std::chrono::seconds(20));
  EXPECT_EQ(bounded.status, 0);
  EXPECT_LT(bounded.peak_memory, kSmallProgram);
  EXPECT_EQ(held[kTestsOwn - 1], 1);
}

TEST(PeakMemory, ALargeProgramIsSeenLarge) {
  const RunResult run =
      RunProgram({"python3", "-c", "x = bytearray(200 << 20); x[::4096] = b'1' * len(x[::4096])"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_GT(run.peak_memory, 200L << 20);
}

TEST(PeakMemory, AProgramKilledBySignalEndsSo) {
  const RunResult run = RunProgram({"sh", "-c", "kill -TERM $$"});
  EXPECT_EQ(run.status, 128 + 15);
}

}  // namespace
}  // namespace folio::testing
