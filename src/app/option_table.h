#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sessions/options.h"

namespace folio {

// The options folio knows, the commands each belongs to, and where each one's
// value goes in CommandLine: the table the parser reads.

enum class OptionId {
  kHelp,
  kVersion,
  kHeadless,
  kWatch,
  kBook,
  kKeys,
  kKeysFile,
  kShots,
  kEvents,
  kPrinter,
  kFormat,
  kFix,
  kOut,
  kSheet,
  kScale,
  kMonitor,
  kScaling,
  kPdf,
  kHtml,
  kPartial,
  kSpeak,
  kDesktop,
  kChoose,
  kFullScreen
};

struct OptionSpec {
  std::string_view name;
  OptionId id;
  bool takes_value;
  unsigned commands;
};

struct SubcommandSpec {
  std::string_view word;
  Subcommand command;
};

// The command of the word ("check"), or nullptr.
const SubcommandSpec* FindSubcommand(std::string_view word);
// Why an option given is not one of the command's, or empty.
std::string MisplacedOption(const OptionSpec& spec, Subcommand command);
// Whether the option's value is one of a few words.
bool IsChoice(OptionId id);
// The option's value into the options; false when it is none of its words.
bool TakeChoice(OptionId id, std::string_view value, CommandLine& options);
// "text or json": the option's words, for the error that names them.
std::string ChoiceWords(OptionId id);
// The option of that name ("--book"), or nullptr.
const OptionSpec* FindOption(std::string_view name);
// Where the value of an option that takes one goes; nullptr for a flag.
std::optional<std::string>* ValueSlot(CommandLine& options, std::optional<std::string>& scale_text,
                                      OptionId id);
// Where a flag goes; nullptr for an option with a value.
bool* FlagSlot(CommandLine& options, OptionId id);

}  // namespace folio
