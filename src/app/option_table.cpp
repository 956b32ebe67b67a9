/*
 * Holds the tables behind the command line: each option with its id, whether it takes a value and
 * a bit mask of the commands it belongs to; the command words; and the fixed words some options
 * accept. An option is found by name and checked against the command's bit with MisplacedOption.
 * Its value then goes either through TakeChoice, into the string field ValueSlot names, or into
 * the bool FlagSlot names. SubcommandWord and ChoiceWords turn the tables back into the words used
 * in messages.
 */
#include "app/option_table.h"

#include <array>
#include <vector>

#include "app/command_line.h"

namespace folio {

namespace {

// The commands an option belongs to, one bit each.
constexpr unsigned Bit(Subcommand command) { return 1u << static_cast<unsigned>(command); }
// Each command's bit is 1 shifted by its enumerator, so Subcommand must keep fewer than 32 values.
// kEvery has all bits set, so --help and --version pass under any command.
constexpr unsigned kViewer = Bit(Subcommand::kView);
constexpr unsigned kCheck = Bit(Subcommand::kCheck);
constexpr unsigned kRender = Bit(Subcommand::kRender);
constexpr unsigned kExport = Bit(Subcommand::kExport);
constexpr unsigned kEvery = ~0u;
// new is left out: its folder comes only as a plain argument, never through --book.
constexpr unsigned kBookReaders =
    kViewer | kCheck | Bit(Subcommand::kRender) | Bit(Subcommand::kExport);

// The third field is true for every option that ValueSlot maps or that has choice words, and false
// for every option that FlagSlot maps. The array size must match the entry count.
constexpr std::array<OptionSpec, 24> kOptions{{
    {"--help", OptionId::kHelp, false, kEvery},
    {"--version", OptionId::kVersion, false, kEvery},
    {"--headless", OptionId::kHeadless, false, kViewer},
    {"--watch", OptionId::kWatch, false, kViewer},
    {"--book", OptionId::kBook, true, kBookReaders},
    {"--keys", OptionId::kKeys, true, kViewer},
    {"--keys-file", OptionId::kKeysFile, true, kViewer},
    {"--shots", OptionId::kShots, true, kViewer},
    {"--events", OptionId::kEvents, true, kViewer},
    {"--printer", OptionId::kPrinter, true, kViewer},
    {"--monitor", OptionId::kMonitor, true, kViewer},
    {"--scaling", OptionId::kScaling, true, kViewer},
    {"--speak", OptionId::kSpeak, false, kViewer},
    {"--desktop", OptionId::kDesktop, false, kViewer},
    {"--choose", OptionId::kChoose, false, kViewer},
    {"--fullscreen", OptionId::kFullScreen, false, kViewer},
    {"--format", OptionId::kFormat, true, kCheck},
    {"--fix", OptionId::kFix, false, kCheck},
    {"--out", OptionId::kOut, true, kRender},
    {"--sheet", OptionId::kSheet, true, kRender},
    {"--scale", OptionId::kScale, true, kRender},
    {"--pdf", OptionId::kPdf, true, kExport},
    {"--html", OptionId::kHtml, true, kExport},
    {"--partial", OptionId::kPartial, false, kExport},
}};

// The command words; a new tool adds its word here and its runner in
// folio_main.cpp.
constexpr std::array<SubcommandSpec, 4> kSubcommands{{
    {"check", Subcommand::kCheck},
    {"render", Subcommand::kRender},
    {"export", Subcommand::kExport},
    {"new", Subcommand::kNew},
}};

// An option whose value is one of a few words, each setting the options.
struct ChoiceSpec {
  OptionId id;
  std::string_view value;
  // Captureless lambdas convert to plain function pointers, which keeps kChoices constexpr.
  void (*take)(CommandLine&);
};

constexpr std::array<ChoiceSpec, 8> kChoices{{
    {OptionId::kFormat, "text", [](CommandLine& o) { o.format = CheckFormat::kText; }},
    {OptionId::kFormat, "json", [](CommandLine& o) { o.format = CheckFormat::kJson; }},
    {OptionId::kMonitor, "colour", [](CommandLine& o) { o.look.monitor = Monitor::kColour; }},
    {OptionId::kMonitor, "green", [](CommandLine& o) { o.look.monitor = Monitor::kGreen; }},
    {OptionId::kMonitor, "amber", [](CommandLine& o) { o.look.monitor = Monitor::kAmber; }},
    {OptionId::kMonitor, "white", [](CommandLine& o) { o.look.monitor = Monitor::kWhite; }},
    {OptionId::kScaling, "smooth", [](CommandLine& o) { o.look.scaling = Scaling::kSmooth; }},
    {OptionId::kScaling, "sharp", [](CommandLine& o) { o.look.scaling = Scaling::kSharp; }},
}};

}  // namespace

// Words are compared exactly, so case matters.
const SubcommandSpec* FindSubcommand(std::string_view word) {
  for (const SubcommandSpec& spec : kSubcommands) {
    if (spec.word == word) return &spec;
  }
  return nullptr;
}

// Why an option given is not one of the command's, or empty.
std::string MisplacedOption(const OptionSpec& spec, Subcommand command) {
  // For example, --pdf under check gives "--pdf is not an option of folio check". --pdf with no
  // command word gives "--pdf goes with folio export".
  if ((spec.commands & Bit(command)) != 0) return {};
  if (command != Subcommand::kView)
    return std::string(spec.name) + " is not an option of folio " +
           std::string(SubcommandWord(command));
  // When an option belongs to several commands, the first of them in kSubcommands is the one
  // named.
  for (const SubcommandSpec& sub : kSubcommands) {
    if ((spec.commands & Bit(sub.command)) != 0)
      return std::string(spec.name) + " goes with folio " + std::string(sub.word);
  }
  return std::string(spec.name) + " is not an option of the viewer";
}

bool IsChoice(OptionId id) {
  for (const ChoiceSpec& choice : kChoices) {
    if (choice.id == id) return true;
  }
  return false;
}

// The option's value into the options; false when it is none of its words.
bool TakeChoice(OptionId id, std::string_view value, CommandLine& options) {
  for (const ChoiceSpec& choice : kChoices) {
    // The value must match one of the option's words exactly, so "Green" is refused where "green"
    // is taken.
    if (choice.id == id && choice.value == value) {
      choice.take(options);
      return true;
    }
  }
  return false;
}

// "text or json": the option's words, for the error that names them.
std::string ChoiceWords(OptionId id) {
  // Words come in table order, so --monitor gives "colour, green, amber or white".
  std::vector<std::string_view> words;
  for (const ChoiceSpec& choice : kChoices) {
    if (choice.id == id) words.push_back(choice.value);
  }
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

// --scale's text goes to the caller's scale_text rather than to a CommandLine field. Flags and
// choice options get null here.
std::optional<std::string>* ValueSlot(CommandLine& options, std::optional<std::string>& scale_text,
                                      OptionId id) {
  switch (id) {
    case OptionId::kBook:
      return &options.book;
    case OptionId::kKeys:
      return &options.keys;
    case OptionId::kKeysFile:
      return &options.keys_file;
    case OptionId::kShots:
      return &options.shots;
    case OptionId::kEvents:
      return &options.events;
    case OptionId::kPrinter:
      return &options.printer;
    case OptionId::kOut:
      return &options.out;
    case OptionId::kSheet:
      return &options.sheet;
    case OptionId::kScale:
      return &scale_text;
    case OptionId::kPdf:
      return &options.pdf;
    case OptionId::kHtml:
      return &options.html;
    default:
      return nullptr;
  }
}

// --fullscreen lands in the window look rather than a top-level field. Options that take a value
// get null here.
bool* FlagSlot(CommandLine& options, OptionId id) {
  switch (id) {
    case OptionId::kHelp:
      return &options.help;
    case OptionId::kVersion:
      return &options.version;
    case OptionId::kHeadless:
      return &options.headless;
    case OptionId::kWatch:
      return &options.watch;
    case OptionId::kFix:
      return &options.fix;
    case OptionId::kPartial:
      return &options.partial;
    case OptionId::kSpeak:
      return &options.speak;
    case OptionId::kDesktop:
      return &options.desktop;
    case OptionId::kChoose:
      return &options.choose;
    case OptionId::kFullScreen:
      return &options.look.full_screen;
    default:
      return nullptr;
  }
}

std::string_view SubcommandWord(Subcommand command) {
  for (const SubcommandSpec& spec : kSubcommands) {
    if (spec.command == command) return spec.word;
  }
  // kView has no word in kSubcommands, so it gets an empty view, as the header promises.
  return {};
}

}  // namespace folio
