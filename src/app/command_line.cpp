#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace folio {

namespace {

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
  kSpeak
};

// The commands an option belongs to, one bit each.
constexpr unsigned Bit(Subcommand command) { return 1u << static_cast<unsigned>(command); }
constexpr unsigned kViewer = Bit(Subcommand::kView);
constexpr unsigned kCheck = Bit(Subcommand::kCheck);
constexpr unsigned kRender = Bit(Subcommand::kRender);
constexpr unsigned kExport = Bit(Subcommand::kExport);
constexpr unsigned kEvery = ~0u;
constexpr unsigned kBookReaders =
    kViewer | kCheck | Bit(Subcommand::kRender) | Bit(Subcommand::kExport);

struct OptionSpec {
  std::string_view name;
  OptionId id;
  bool takes_value;
  unsigned commands;
};

constexpr std::array<OptionSpec, 20> kOptions{{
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
    {"--format", OptionId::kFormat, true, kCheck},
    {"--fix", OptionId::kFix, false, kCheck},
    {"--out", OptionId::kOut, true, kRender},
    {"--sheet", OptionId::kSheet, true, kRender},
    {"--scale", OptionId::kScale, true, kRender},
    {"--pdf", OptionId::kPdf, true, kExport},
    {"--html", OptionId::kHtml, true, kExport},
}};

struct SubcommandSpec {
  std::string_view word;
  Subcommand command;
};

// The command words; a new tool adds its word here and its runner in
// folio_main.cpp.
constexpr std::array<SubcommandSpec, 4> kSubcommands{{
    {"check", Subcommand::kCheck},
    {"render", Subcommand::kRender},
    {"export", Subcommand::kExport},
    {"new", Subcommand::kNew},
}};

const SubcommandSpec* FindSubcommand(std::string_view word) {
  for (const SubcommandSpec& spec : kSubcommands) {
    if (spec.word == word) return &spec;
  }
  return nullptr;
}

// Why an option given is not one of the command's, or empty.
std::string MisplacedOption(const OptionSpec& spec, Subcommand command) {
  if ((spec.commands & Bit(command)) != 0) return {};
  if (command != Subcommand::kView)
    return std::string(spec.name) + " is not an option of folio " +
           std::string(SubcommandWord(command));
  for (const SubcommandSpec& sub : kSubcommands) {
    if ((spec.commands & Bit(sub.command)) != 0)
      return std::string(spec.name) + " goes with folio " + std::string(sub.word);
  }
  return std::string(spec.name) + " is not an option of the viewer";
}

// An option whose value is one of a few words, each setting the options.
struct ChoiceSpec {
  OptionId id;
  std::string_view value;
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

bool IsChoice(OptionId id) {
  for (const ChoiceSpec& choice : kChoices) {
    if (choice.id == id) return true;
  }
  return false;
}

// The option's value into the options; false when it is none of its words.
bool TakeChoice(OptionId id, std::string_view value, CommandLine& options) {
  for (const ChoiceSpec& choice : kChoices) {
    if (choice.id == id && choice.value == value) {
      choice.take(options);
      return true;
    }
  }
  return false;
}

// "text or json": the option's words, for the error that names them.
std::string ChoiceWords(OptionId id) {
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
    case OptionId::kSpeak:
      return &options.speak;
    default:
      return nullptr;
  }
}

std::string BothBooks(std::string_view plain) {
  return "--book and the plain argument \"" + std::string(plain) +
         "\" both name a book; give one of them";
}

// A word that names a page of render: all digits, or "help" in any case.
bool LooksLikePage(std::string_view arg) {
  if (arg.empty()) return false;
  if (arg.size() == 4) {
    std::string lower(arg);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "help") return true;
  }
  return std::all_of(arg.begin(), arg.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// --scale N: a whole number from 1 to kLargestRenderScale; 0 when it is none.
int ReadScale(std::string_view text) {
  if (text.empty() || text.size() > 2) return 0;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value <= kLargestRenderScale ? value : 0;
}

// A plain argument is the book, unless a book is already given. The error,
// or empty.
std::string TakePlainBook(std::string_view arg, CommandLine& options) {
  const bool takes_pages =
      options.command == Subcommand::kRender || options.command == Subcommand::kExport;
  if (takes_pages && (options.book || LooksLikePage(arg))) {
    options.pages.emplace_back(arg);
    return {};
  }
  if (options.book_is_plain) {
    return "unexpected argument \"" + std::string(arg) + "\" after the book \"" + *options.book +
           "\"";
  }
  if (options.book) return BothBooks(arg);
  if (arg.empty()) return "the book argument is empty";
  options.book = std::string(arg);
  options.book_is_plain = true;
  return {};
}

}  // namespace

std::string_view SubcommandWord(Subcommand command) {
  for (const SubcommandSpec& spec : kSubcommands) {
    if (spec.command == command) return spec.word;
  }
  return {};
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  CommandLine& options = parsed.options;
  std::vector<const OptionSpec*> given;
  std::vector<OptionId> chosen;  // the options with words for values, given so far
  std::optional<std::string> scale_text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* spec = FindOption(name);
    if (spec != nullptr) given.push_back(spec);
    // The command word comes before any plain BOOK.
    if (spec == nullptr && options.command == Subcommand::kView && !options.book_is_plain) {
      if (const SubcommandSpec* sub = FindSubcommand(arg)) {
        options.command = sub->command;
        continue;
      }
    }
    if (spec == nullptr && !arg.starts_with("-")) {
      parsed.error = TakePlainBook(arg, options);
      if (!parsed.error.empty()) break;
      continue;
    }
    if (spec == nullptr) {
      parsed.error = "unknown option " + std::string(name);
      break;
    }
    if (!spec->takes_value) {
      if (equals != std::string_view::npos) {
        parsed.error = std::string(name) + " takes no value";
        break;
      }
      *FlagSlot(options, spec->id) = true;
      continue;
    }
    if (IsChoice(spec->id)) {
      std::string_view value;
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size() && FindOption(args[i + 1]) == nullptr) {
        value = args[++i];
      } else {
        parsed.error = std::string(name) + " needs a value";
        break;
      }
      if (std::find(chosen.begin(), chosen.end(), spec->id) != chosen.end()) {
        parsed.error = std::string(name) + " is given more than once";
        break;
      }
      chosen.push_back(spec->id);
      if (!TakeChoice(spec->id, value, options)) {
        parsed.error = std::string(name) + " takes " + ChoiceWords(spec->id) + ", not \"" +
                       std::string(value) + "\"";
        break;
      }
      continue;
    }
    std::optional<std::string>* slot = ValueSlot(options, scale_text, spec->id);
    if (spec->id == OptionId::kBook && options.book_is_plain) {
      parsed.error = BothBooks(*options.book);
      break;
    }
    if (slot->has_value()) {
      parsed.error = std::string(name) + " is given more than once";
      break;
    }
    if (equals != std::string_view::npos) {
      *slot = std::string(arg.substr(equals + 1));
    } else if (i + 1 < args.size() && FindOption(args[i + 1]) == nullptr) {
      // The next argument is the value, unless it is one of the options.
      *slot = args[++i];
    } else {
      parsed.error = std::string(name) + " needs a value";
      break;
    }
    if (spec->id != OptionId::kKeys && (*slot)->empty()) {
      parsed.error = std::string(name) + " needs a value";
      break;
    }
  }
  if (!parsed.error.empty()) return parsed;
  for (const OptionSpec* spec : given) {
    parsed.error = MisplacedOption(*spec, options.command);
    if (!parsed.error.empty()) return parsed;
  }
  // A headless run paints each page once, as the script reaches it.
  if (options.watch && options.headless)
    parsed.error = "--watch shows changes in a window, and --headless opens none";
  if (options.command == Subcommand::kNew && !options.book)
    parsed.error = "folio new needs the folder to make: folio new DIR";
  if (scale_text) {
    options.scale = ReadScale(*scale_text);
    if (options.scale == 0)
      parsed.error = "--scale takes a whole number from 1 to " +
                     std::to_string(kLargestRenderScale) + ", not \"" + *scale_text + "\"";
  }
  if (options.command == Subcommand::kRender && !options.out && !options.sheet)
    parsed.error = "folio render needs --out DIR, the folder for the pictures";
  if (options.command == Subcommand::kExport && !options.pdf && !options.html)
    parsed.error = "folio export needs --pdf FILE or --html DIR (or both)";
  return parsed;
}

std::string UsageText() {
  return "Usage: folio [options] [BOOK]\n"
         "       folio check [--format text|json] [--fix] [BOOK]\n"
         "       folio render [BOOK] --out DIR [--scale N] [--sheet FILE.png] [PAGE...]\n"
         "       folio export [BOOK] [--pdf FILE] [--html DIR] [PAGE...]\n"
         "       folio new DIR\n"
         "Shows the book in the current folder, or in BOOK, in a window. The names of\n"
         "the book's files are found whatever their case, as on DOS. BOOK may also be an\n"
         "archive (.zip, .lzh, .lha, .7z, .tar, .tar.gz, .iso) or a FAT floppy or disk\n"
         "image (.img, .ima), read without unpacking.\n"
         "\n"
         "Options:\n"
         "  --book DIR        the book's folder, the same as a plain BOOK (default: the\n"
         "                    current folder)\n"
         "  --headless        no window, sound or real waiting; keys come from the key script\n"
         "  --watch           with a window: show the page, help, index or chart on screen\n"
         "                    again as soon as its file changes on disk; a file that fails to\n"
         "                    load is named in the title and on standard error and the\n"
         "                    run goes on (for writing books; not with --headless)\n"
         "  --keys SCRIPT     keys pressed first, e.g. \"{Down}{Enter}q\"; {{ types {,\n"
         "                    {#N} gives byte N, {Name} a named key (Enter, Esc, F1, Alt+X, ...)\n"
         "  --keys-file FILE  the key script read from FILE (line ends ignored), after --keys\n"
         "  --shots DIR       write the screen to DIR/0001.png (or .txt) at each scripted key,\n"
         "                    and to DIR/final.* when a headless script runs out\n"
         "  --events FILE     write tones, silences, pauses, palette and mode changes to FILE\n"
         "                    as JSON Lines\n"
         "  --printer FILE    append what is printed to FILE (default: lpt1.prn in the folder\n"
         "                    folio was started from); a FILE ending in .pdf gets the\n"
         "                    printed pages as a PDF\n"
         "  --monitor KIND    the window's colours: colour (the CGA's, the default), or\n"
         "                    green, amber or white: a monochrome monitor's phosphor,\n"
         "                    each colour shown as its brightness\n"
         "  --scaling HOW     how the picture fills the window: smooth (the default: whole\n"
         "                    multiples, smoothed the rest of the way) or sharp (whole\n"
         "                    multiples past the window, then reduced: hard pixel edges)\n"
         "                    Neither changes shots, events or printing; both are accepted\n"
         "                    with --headless, where they do nothing\n"
         "  --speak           read the screen aloud through speech-dispatcher as the window\n"
         "                    shows it (Ctrl+Shift+S switches it on and off); accepted\n"
         "                    with --headless, where it does nothing\n"
         "  --help            show this text\n"
         "  --version         show the version\n"
         "\n"
         "Commands for writing books:\n"
         "  check             read every file of the book as the viewer does and report each\n"
         "                    mistake as FILE:LINE:COL: error|warning|note: message; exit\n"
         "                    status 1 when there is an error\n"
         "    --format json   one JSON object a line instead, for editors\n"
         "    --fix           first rewrite LF line ends as CR LF (nothing else changes)\n"
         "  render --out DIR  write pages as PNGs, DIR/0.png ... DIR/77.png and DIR/help.png,\n"
         "    [PAGE...]       each as the viewer shows it waiting for a key there, menu bar\n"
         "                    included (PAGE: 0 to 77 or help; default: every page the book\n"
         "                    has, and help). Pages are painted in book order as a reader\n"
         "                    paging on from page 0 sees them: the fill pattern and the\n"
         "                    remembered box carry over; help comes after page 77. A page\n"
         "                    the book lacks is refused (status 64); a folder named like a\n"
         "                    page is given as a path: ./12\n"
         "    --scale N       the 4:3 shape of a monitor, 640N x 480N pixels, N from 1 to\n"
         "                    6 (--scale 2 gives 1280x960); default: the screen's 640x200\n"
         "    --sheet FILE.png  also a contact sheet: each page rendered as a 320x240 grey\n"
         "                    thumbnail in rows of six, labelled with its name (--out\n"
         "                    may then be left out)\n"
         "  export            the whole book as one document: every page's picture and\n"
         "                    the words it draws as text, the index with its entries as\n"
         "                    links, the charts and help; PAGE...: only these pages (0 to\n"
         "                    77, help), painted as render paints them. At least one of:\n"
         "    --pdf FILE      as a PDF, one page a part, the index's chapters as its\n"
         "                    outline\n"
         "    --html DIR      as web pages in DIR (made if missing), index.html first;\n"
         "                    the arrow keys page as in folio\n"
         "  new DIR           make a skeleton book in DIR (new or empty) that check accepts\n";
}

std::string VersionText() {
#ifdef FOLIO_VERSION
  return std::string("folio ") + FOLIO_VERSION + "\n";
#else
  return "folio (unknown version)\n";
#endif
}

}  // namespace folio
