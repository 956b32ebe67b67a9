/*
 * Turns NAME=COMMAND arguments into Command records, starts each command as a child process, and
 * prints one line of figures per record. A latency tool fills each record's `ms` with the times it
 * measured and counts the tries that showed nothing in `failures`. Report then sorts a copy of
 * those times, takes their Median, and divides it by the median of the first command, which the
 * caller passes in.
 */
#include "timed_commands.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace folio::bench {

std::optional<Command> ParseCommand(const std::string& text) {
  const std::size_t equals = text.find('=');
  // An argument with no '=', or with '=' first so the name is empty, gives no command. "a=" passes
  // this test but fails the check for an empty argument list below.
  if (equals == std::string::npos || equals == 0) return std::nullopt;
  Command command;
  command.name = text.substr(0, equals);
  std::istringstream words(text.substr(equals + 1));
  for (std::string word; words >> word;) command.arguments.push_back(word);
  if (command.arguments.empty()) return std::nullopt;
  return command;
}

pid_t StartCommand(const Command& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command.arguments) {
    // execvp takes `char*` but does not change the strings. They live in `command`, which outlasts
    // the fork and exec.
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Only the child gets here. Its standard output is thrown away, but standard error is kept, so
    // a failed exec is still reported by perror before `_exit(127)`.
    std::freopen("/dev/null", "w", stdout);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
  }
  // When fork fails this is -1; callers treat any negative pid as a failed start.
  return child;
}

double Median(std::vector<double> ms) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  // For an even count this takes the upper of the two middle values, so {1,2,3,4} gives 3. An
  // empty list gives 0.
  return ms[ms.size() / 2];
}

void Report(const Command& command, double first_median, const char* tries) {
  std::vector<double> ms = command.ms;
  if (ms.empty()) {
    std::printf("%-16s no picture in %d %s\n", command.name.c_str(), command.failures, tries);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const double median = Median(ms);
  std::printf("%-16s n=%zu  median %6.1f ms  max %6.1f ms  min %6.1f ms  median/first %.2f",
              command.name.c_str(), ms.size(), median, ms.back(), ms.front(),
              first_median > 0 ? median / first_median : 0.0);
  if (command.failures > 0) std::printf("  (%d %s showed nothing)", command.failures, tries);
  std::printf("\n");
}

}  // namespace folio::bench
