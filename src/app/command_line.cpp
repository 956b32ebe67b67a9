/*
 * Turns the command-line words into a CommandLine, or into a one-line error message.
 * ParseCommandLine walks the arguments once. Words found in the option table are handled as flags,
 * as choices or as values. A subcommand word is taken while the command is still view and no plain
 * book is given. Any other word goes to TakePlainBook, which makes it a page of render or export,
 * or the book. After the walk, each given option is checked against the final command, and then
 * the combinations and the scale text are checked. The first error found in the walk stops it at
 * once.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "app/option_table.h"

namespace folio {

namespace {

std::string BothBooks(std::string_view plain) {
  return "--book and the plain argument \"" + std::string(plain) +
         "\" both name a book; give one of them";
}

// A word that names a page of render: all digits, or "help" in any case.
bool LooksLikePage(std::string_view arg) {
  if (arg.empty()) return false;
  // "help" is matched only at exactly four characters, in any case, so "HeLp" is a page while
  // "help2" falls to the digit test and fails.
  if (arg.size() == 4) {
    std::string lower(arg);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "help") return true;
  }
  return std::all_of(arg.begin(), arg.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// --scale N: a whole number from 1 to kLargestRenderScale; 0 when it is none.
int ReadScale(std::string_view text) {
  // At most two digits are read, so the value cannot overflow. "07" reads as 7, while "0" gives 0
  // and so counts as no scale.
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
  // Before a book is given, only page-like words of render or export are pages; after it, every
  // plain word is. So "render 3 mybook" takes 3 as a page and mybook as the book.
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

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  CommandLine& options = parsed.options;
  std::vector<const OptionSpec*> given;
  std::vector<OptionId> chosen;  // the options with words for values, given so far
  std::optional<std::string> scale_text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Only words starting with "--" are split at "=", so "-x=1" is looked up whole.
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
      // Choices have no optional slot to show an earlier value, so this list is what catches a
      // repeated choice option.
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
    // A --book that follows a plain book is reported with the plain book's text.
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
    // Only --keys may be empty, as with "--keys=", which gives an empty script.
    if (spec->id != OptionId::kKeys && (*slot)->empty()) {
      parsed.error = std::string(name) + " needs a value";
      break;
    }
  }
  if (!parsed.error.empty()) return parsed;
  // Placement is checked after the walk because options may come before the command word that
  // allows them.
  for (const OptionSpec* spec : given) {
    parsed.error = MisplacedOption(*spec, options.command);
    if (!parsed.error.empty()) return parsed;
  }
  // A headless run paints each page once, as the script reaches it.
  if (options.watch && options.headless)
    parsed.error = "--watch shows changes in a window, and --headless opens none";
  if (options.choose && options.headless)
    parsed.error = "--choose asks for a book in a window, and --headless opens none";
  if (options.choose && options.book)
    parsed.error = "--choose asks for the book to open: give no book with it";
  if (options.command == Subcommand::kNew && !options.book)
    parsed.error = "folio new needs the folder to make: folio new DIR";
  // "--scale 0", "--scale 123" or "--scale x" all read as 0 and give this error.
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

}  // namespace folio
