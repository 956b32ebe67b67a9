/*
 * Turns the fields of a HeadlessRun into folio's command line and runs it.
 */
#include "support/headless_command.h"

namespace folio::testing {

// The order is fixed: --headless and --book always come first, then keys, shots, events and
// printer when set, then `extra`; an empty book still gives --book with an empty argument.
std::vector<std::string> HeadlessRun::Args() const {
  std::vector<std::string> args{"--headless", "--book", book.string()};
  if (!keys.empty()) args.insert(args.end(), {"--keys", keys});
  if (!shots.empty()) args.insert(args.end(), {"--shots", shots.string()});
  if (!events.empty()) args.insert(args.end(), {"--events", events.string()});
  if (!printer.empty()) args.insert(args.end(), {"--printer", printer.string()});
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

RunResult HeadlessRun::Run(const std::filesystem::path& cwd) const {
  std::vector<std::string> argv{binary.string()};
  const std::vector<std::string> args = Args();
  argv.insert(argv.end(), args.begin(), args.end());
  // Goes through RunProgram, so the run is measured and its peak memory reported too.
  return RunProgram(argv, cwd);
}

}  // namespace folio::testing
