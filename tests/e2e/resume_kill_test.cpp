// The resume file when the viewer dies at any instant: quitting replaces it
// whole, so a run killed at any point leaves the old position or the new one,
// never an empty or half-written file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "e2e/menu_screens.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr const char* kOldResume = "30\r\n";
constexpr const char* kNewResume = "12\r\n";

// folio started on its own, so that it can be killed at a chosen instant;
// standard input and output go nowhere.
class Started {
 public:
  explicit Started(const std::vector<std::string>& args) {
    std::vector<std::string> argv_text{FOLIO_BINARY};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : argv_text) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int nowhere = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nowhere < 0) throw std::runtime_error("cannot open /dev/null");
    start_ = Clock::now();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls between fork and exec.
      ::dup2(nowhere, 0);
      ::dup2(nowhere, 1);
      ::dup2(nowhere, 2);
      ::execv(FOLIO_BINARY, argv.data());
      ::_exit(127);
    }
    ::close(nowhere);
    if (pid_ < 0) throw std::runtime_error("cannot start " FOLIO_BINARY);
  }
  ~Started() {
    if (pid_ > 0) Kill();
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  Clock::time_point Start() const { return start_; }

  // Kills it if it is still running (a finished child stays a zombie until
  // reaped, so the pid cannot have been reused) and reaps it.
  int Kill() {
    ::kill(pid_, SIGKILL);
    return Wait();
  }
  // Exit status, or 128 + signal number.
  int Wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  Clock::time_point start_;
};

bool IsTemporaryResume(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.starts_with(".resume.") && name.ends_with(".tmp");
}

// Removes the temporary files a killed run left, saying whether there were any.
bool ClearTemporaries(const fs::path& book) {
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(book)) {
    if (IsTemporaryResume(entry.path())) left.push_back(entry.path());
  }
  for (const auto& path : left) fs::remove(path);
  return !left.empty();
}

std::uint32_t SeedFromEnvironmentOr(std::uint32_t otherwise) {
  const char* text = std::getenv("FOLIO_KILL_SEED");
  return text != nullptr && *text != '\0' ? static_cast<std::uint32_t>(std::stoul(text))
                                          : otherwise;
}

TEST(ResumeKill, AKillAtAnyInstantLeavesTheOldPositionOrTheNew) {
  const std::uint32_t seed = SeedFromEnvironmentOr(std::random_device{}());
  SCOPED_TRACE("seed " + std::to_string(seed) + " (FOLIO_KILL_SEED repeats it)");
  std::mt19937 random(seed);

  TempDir book;
  WriteTestBook(book.Path());
  const std::vector<std::string> args =
      HeadlessRun{.book = book.Path(), .keys = menu_screens::KeysToPage(12) + "q"}.Args();

  // A run's lifetime, uncut, from start to exit: the median of a few, after
  // one that brings the binary and the book into the cache.
  std::vector<Clock::duration> lifetimes;
  for (int run = 0; run < 10; ++run) {
    book.Write("resume", kOldResume);
    Started folio(args);
    ASSERT_EQ(folio.Wait(), 0);
    if (run > 0) lifetimes.push_back(Clock::now() - folio.Start());
    ASSERT_EQ(book.Read("resume"), kNewResume);
  }
  std::nth_element(lifetimes.begin(), lifetimes.begin() + 4, lifetimes.end());
  const auto lifetime = std::chrono::duration_cast<microseconds>(lifetimes[4]).count();

  // Kill times spread over the whole life and a little past it; every other
  // trial falls in its last third, where the position is written.
  std::uniform_int_distribution<long> anywhere(0, lifetime * 6 / 5);
  std::uniform_int_distribution<long> near_the_end(lifetime * 2 / 3, lifetime * 6 / 5);

  constexpr int kTrials = 200;
  const auto budget = std::chrono::seconds(120);
  const Clock::time_point began = Clock::now();
  int trials = 0, old_kept = 0, new_written = 0, finished = 0, temporaries_left = 0;
  for (; trials < kTrials && Clock::now() - began < budget; ++trials) {
    book.Write("resume", kOldResume);
    const long delay = trials % 2 == 0 ? anywhere(random) : near_the_end(random);
    Started folio(args);
    std::this_thread::sleep_until(folio.Start() + microseconds(delay));
    if (folio.Kill() == 0) ++finished;

    if (ClearTemporaries(book.Path())) ++temporaries_left;
    ASSERT_TRUE(book.Exists("resume"))
        << "trial " << trials << ", killed after " << delay << " us: no resume file";
    const std::string resume = book.Read("resume");
    if (resume == kOldResume) {
      ++old_kept;
    } else if (resume == kNewResume) {
      ++new_written;
    } else {
      FAIL() << "trial " << trials << ", killed after " << delay << " us: resume holds \"" << resume
             << "\" (" << resume.size() << " bytes)";
    }
  }

  std::cout << "[ resume  ] seed " << seed << ", lifetime " << lifetime << " us, " << trials
            << " trials: " << old_kept << " old, " << new_written << " new (" << finished
            << " ran to the end), " << temporaries_left << " left a temporary file\n";
  RecordProperty("seed", std::to_string(seed));
  RecordProperty("old", old_kept);
  RecordProperty("new", new_written);
  RecordProperty("temporaries_left", temporaries_left);
  EXPECT_EQ(old_kept + new_written, trials);
}

}  // namespace
}  // namespace folio::testing
