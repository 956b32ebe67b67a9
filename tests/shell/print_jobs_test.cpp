// The printer hears of each finished print-out (a chart, an order form) once,
// after its last byte, and of nothing when nothing is printed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/runtime_error.h"
#include "shell/startup.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio {
namespace {

struct JobCase {
  const char* name;
  const char* keys;  // from page 0
  int jobs;          // print-outs made
};

const JobCase kJobCases[] = {
    {"ChartPrinted", "g14{Enter}py", 1},
    {"ChartPrintedTwice", "g15{Enter}py15{Enter}pY", 2},
    {"ChartNotPrinted", "g14{Enter}pn{Esc}", 0},
    {"OrderForm", "oyA{Enter}B{Enter}{Enter}{Enter}{Enter}{Enter}3", 1},
    {"OrderFormDeclined", "on", 0},
    {"OrderFormThenChart", "oy{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}5g14{Enter}py", 2},
};

class PrintJobTest : public ::testing::TestWithParam<JobCase> {};

TEST_P(PrintJobTest, EachPrintOutEndsAJobAfterItsLastByte) {
  const JobCase& c = GetParam();
  testing::MemoryPc memory(c.keys, testing::TestBookFiles());
  EXPECT_THROW(RunViewer(memory.pc), KeyScriptEnded);
  const std::string& printed = memory.printer.Printed();
  const std::vector<std::size_t>& ends = memory.printer.JobEnds();
  ASSERT_EQ(ends.size(), static_cast<std::size_t>(c.jobs)) << printed;
  if (c.jobs == 0) {
    EXPECT_EQ(printed, "");
    return;
  }
  EXPECT_EQ(ends.back(), printed.size());
  // Each job ends on its own line end, and a chart's with the reset.
  for (const std::size_t end : ends) {
    EXPECT_EQ(printed.substr(end - 2, 2), "\r\n");
    EXPECT_GT(end, 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PrintJobTest, ::testing::ValuesIn(kJobCases), testing::NameField());

}  // namespace
}  // namespace folio
