// What folio writes to standard output must get there: a command whose
// words are lost (a full disk) fails, whatever it found.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/folio_test_support.h"
#include "support/sample_book_copies.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

// `args` run with standard output on /dev/full: the status and what went
// to standard error.
RunResult RunIntoAFullDisk(const std::vector<std::string>& args, const fs::path& cwd) {
  TempDir capture;
  std::vector<std::string> argv{FOLIO_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t pid = StartProgram(argv, cwd, "/dev/full", capture / "stderr");
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  RunResult result;
  result.status = StatusOf(wait_status);
  result.err = ReadFileBytes(capture / "stderr");
  return result;
}

TEST(StandardOutputTest, ACommandWhoseWordsAreLostFailsSayingWhy) {
  TempDir dir;
  CopySampleBook(dir / "book");
  const std::string lost = "folio: cannot write standard output: No space left on device\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"--help"}, {"check", "book"}}) {
    SCOPED_TRACE(args.front());
    const RunResult run = RunIntoAFullDisk(args, dir.Path());
    EXPECT_EQ(run.status, 74);
    ASSERT_GE(run.err.size(), lost.size()) << run.err;
    EXPECT_EQ(run.err.substr(run.err.size() - lost.size()), lost);
  }
}

// The viewer's standard output is the old PC's console, whose program never
// learnt that a write was lost: a run ends as it would have.
TEST(StandardOutputTest, AViewerRunEndsAsItWould) {
  TempDir dir;
  CopySampleBook(dir / "book");
  const RunResult run =
      RunIntoAFullDisk({"--headless", "--book", "book", "--keys", "n"}, dir.Path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "folio: key script ended\n");
}

}  // namespace
}  // namespace folio::testing
