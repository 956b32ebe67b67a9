/*
 * Runs a program under a peak-memory measurer and waits no longer than a deadline. It writes its
 * stdout and stderr to files in a temporary folder, waits on a pidfd by poll, and sends SIGKILL if
 * the deadline passes. After reaping the process, it gathers the exit status, the measured peak
 * and both outputs.
 */
#include "support/bounded_run.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace folio::testing {

BoundedRunResult RunProgramBounded(const std::vector<std::string>& argv,
                                   const std::filesystem::path& cwd,
                                   std::chrono::milliseconds deadline) {
  TempDir capture;
  const std::filesystem::path figure = capture / "peak_memory";
  const pid_t pid =
      StartProgram(Measured(argv, figure), cwd, capture / "stdout", capture / "stderr");
  BoundedRunResult result;
  // The process's descriptor becomes readable when it ends: a wait with a
  // deadline and no polling loop.
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) throw std::runtime_error("pidfd_open failed");
  pollfd ended{pidfd, POLLIN, 0};
  int ready = 0;
  do {
    // poll returns 0 at the deadline. After a signal it retries with the full deadline again.
    ready = ::poll(&ended, 1, static_cast<int>(deadline.count()));
  } while (ready < 0 && errno == EINTR);
  ::close(pidfd);
  if (ready == 0) {
    ::kill(pid, SIGKILL);
    result.killed_at_deadline = true;
  }
  int wait_status = 0;
  // The process is reaped even after SIGKILL, so the status read here is the kill's when it was
  // killed.
  while (::waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  result.status = StatusOf(wait_status);
  // Killed at the deadline, the measurer wrote no figure.
  if (!result.killed_at_deadline) result.peak_memory = PeakMemoryFrom(figure);
  // The files are read only after the process is reaped, so they hold all its output.
  result.out = ReadFileBytes(capture / "stdout");
  result.err = ReadFileBytes(capture / "stderr");
  return result;
}

}  // namespace folio::testing
