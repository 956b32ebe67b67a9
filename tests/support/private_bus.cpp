/*
 * Starts a private dbus-daemon in a temporary folder, and programs that talk on it.
 * SpawnWithOutput starts a process with stdout on a pipe and any inherited
 * DBUS_SESSION_BUS_ADDRESS removed. FirstLine waits up to 30 seconds for the one line expected,
 * and End stops the process. PrivateBus keeps the address the daemon prints; BusService starts a
 * program with that address and counts it ready only when its first line is exactly "ready". Both
 * stop their process when destroyed.
 */
#include "support/private_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

extern char** environ;

namespace folio::testing {

namespace {

using Clock = std::chrono::steady_clock;
// How long FirstLine waits for a whole line before giving up.
constexpr std::chrono::seconds kPatience{30};

// Starts `args` with standard output into a pipe; the pipe's reading end.
std::optional<int> SpawnWithOutput(std::vector<std::string> args,
                                   const std::vector<std::string>& env, pid_t& pid) {
  int fds[2];
  // O_CLOEXEC keeps both pipe ends out of the child apart from the dup2 copy on stdout, so the
  // reader sees end of file once that copy closes.
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The given entries come first, and the inherited bus address is dropped so the child can only
  // find the bus it is handed.
  std::vector<std::string> environment(env);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    if (!text.starts_with("DBUS_SESSION_BUS_ADDRESS=")) environment.emplace_back(text);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const int error = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's writing end is closed in both cases; on failure pid is reset to 0 so End leaves
  // it alone.
  close(fds[1]);
  if (error != 0) {
    pid = 0;
    close(fds[0]);
    return std::nullopt;
  }
  return fds[0];
}

// The first line the descriptor gives within the patience; empty when none.
std::string FirstLine(int fd) {
  std::string text;
  pollfd ready{fd, POLLIN, 0};
  const auto give_up = Clock::now() + kPatience;
  while (Clock::now() < give_up && text.find('\n') == std::string::npos) {
    // Polling in 200 ms steps lets the deadline be checked often; a timeout or an interrupted poll
    // just goes round again.
    if (poll(&ready, 1, 200) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // End of file or a read error stops early. FirstLine closes the descriptor, and anything after
    // the first newline is dropped; with no newline the result is empty.
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  const std::size_t end = text.find('\n');
  return end == std::string::npos ? std::string() : text.substr(0, end);
}

void End(pid_t& pid) {
  // SIGTERM first, then a check every 20 ms for up to five seconds; a process still alive after
  // that gets SIGKILL and is reaped. pid is set to 0 so a second call does nothing.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const auto give_up = Clock::now() + std::chrono::seconds(5);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > give_up) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pid = 0;
}

}  // namespace

PrivateBus::PrivateBus() {
  // Anyone may talk to anyone and own any name; nothing is started on
  // demand, so a name nobody owns has no owner.
  folder_.Write("bus.conf",
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:dir=" +
                    folder_.Path().string() +
                    "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                    "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                    "<allow own=\"*\"/></policy></busconfig>\n");
  // --print-address=1 makes the daemon write its address to stdout, which is the pipe, and
  // --nofork keeps pid_ the daemon itself.
  const std::optional<int> out =
      SpawnWithOutput({"dbus-daemon", "--config-file=" + (folder_ / "bus.conf").string(),
                       "--nofork", "--print-address=1"},
                      {}, pid_);
  if (!out) return;
  address_ = FirstLine(*out);
  // If no address arrives in time, the daemon is stopped and Address stays empty, which tests can
  // check.
  if (address_.empty()) End(pid_);
}

PrivateBus::~PrivateBus() { End(pid_); }

BusService::BusService(const PrivateBus& bus, const std::filesystem::path& binary,
                       const std::vector<std::string>& args) {
  std::vector<std::string> command{binary.string()};
  command.insert(command.end(), args.begin(), args.end());
  const std::optional<int> out =
      SpawnWithOutput(command, {"DBUS_SESSION_BUS_ADDRESS=" + bus.Address()}, pid_);
  if (!out) return;
  // ready_ stays false when the start fails or the first line is anything else; in the second case
  // the process keeps running until the destructor ends it.
  ready_ = FirstLine(*out) == "ready";
}

BusService::~BusService() { End(pid_); }

}  // namespace folio::testing
