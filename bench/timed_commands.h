#pragma once
// The commands a latency benchmark times, as NAME=COMMAND arguments, and the
// line of figures printed for each.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace folio::bench {

struct Command {
  std::string name;
  std::vector<std::string> arguments;
  std::vector<double> ms;
  int failures = 0;
};

// NAME=COMMAND, the command split at blanks; none when either is missing.
std::optional<Command> ParseCommand(const std::string& text);

// Starts the command with standard output thrown away (what it says is not
// the measure); the child's pid.
pid_t StartCommand(const Command& command);

double Median(std::vector<double> ms);

// Median, max and min of the command's times and their ratio to
// `first_median`; `tries` names what failed ("starts", "saves").
void Report(const Command& command, double first_median, const char* tries);

}  // namespace folio::bench
