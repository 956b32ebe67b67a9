// Runs a program as a child of this small process and writes the child's
// largest resident size, in bytes, to a file. A test cannot measure a program
// it starts itself: at exec the kernel counts, in the child's peak, the memory
// of the process that started it, and a test process that has run many tests
// holds far more than the bound it checks.
//
//   measured_run FIGURE_FILE PROGRAM [ARG...]
//
// The program has this one's standard streams and ends when this one is
// killed; this one ends as the program did, with its status or its signal.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: measured_run FIGURE_FILE PROGRAM [ARG...]\n");
    return 64;
  }
  const pid_t measurer = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("measured_run: fork");
    return 71;
  }
  if (child == 0) {
    // A measurer killed at a test's deadline takes the program with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != measurer) ::_exit(127);
    ::execvp(argv[2], argv + 2);
    std::perror("measured_run: exec");
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("measured_run: wait");
      return 71;
    }
  }
  FILE* figure = std::fopen(argv[1], "w");
  if (figure == nullptr || std::fprintf(figure, "%ld\n", usage.ru_maxrss * 1024L) < 0 ||
      std::fclose(figure) != 0) {
    std::perror("measured_run: the figure");
    return 74;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    // The same end as the program's, without a core of this process.
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    std::signal(WTERMSIG(status), SIG_DFL);
    sigset_t signal{};
    sigemptyset(&signal);
    sigaddset(&signal, WTERMSIG(status));
    ::sigprocmask(SIG_UNBLOCK, &signal, nullptr);
    ::raise(WTERMSIG(status));
  }
  return 70;
}
