// The keys the viewer obeys, as one table: --help prints it, the README and
// the manual must hold it as it stands, and the keys a row names together
// must do the same thing in the viewer. The manual's synopsis and --help's
// must agree.

#include "app/key_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "docs/docs_files.h"
#include "pc/key_script.h"
#include "pc/runtime_error.h"
#include "shell/startup.h"
#include "support/memory_pc.h"

namespace folio::testing {
namespace {

std::string Keys(const KeyRow& row) {
  std::string keys;
  for (std::string_view key : row.keys) {
    if (!keys.empty()) keys += ", ";
    keys += key;
  }
  return keys;
}

// The README's table: a row a line.
std::string ReadmeTable() {
  std::string table = "| screen | keys | does |\n|---|---|---|\n";
  for (const KeyRow& row : ViewerKeys()) {
    table +=
        "| " + std::string(row.screen) + " | " + Keys(row) + " | " + std::string(row.does) + " |\n";
  }
  return table;
}

// The manual's list: a paragraph a screen, a tagged paragraph a row.
std::string ManualList() {
  std::string list;
  std::string_view screen;
  for (const KeyRow& row : ViewerKeys()) {
    if (row.screen != screen) {
      screen = row.screen;
      std::string heading(screen);
      heading[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(heading[0])));
      // A paragraph of its own after the one before (the section's heading
      // begins the first).
      if (!list.empty()) list += ".PP\n";
      list += heading + ":\n";
    }
    list += ".TP 22\n.B " + Keys(row) + "\n" + std::string(row.does) + "\n";
  }
  return list;
}

TEST(KeyTable, TheReadmeHoldsItAsItStands) {
  const std::string readme = ReadFileBytes(SourcePath("README.md"));
  EXPECT_NE(readme.find(ReadmeTable()), std::string::npos) << "README.md should hold:\n"
                                                           << ReadmeTable();
}

TEST(KeyTable, TheManualHoldsItAsItStands) {
  const std::string page = ReadFileBytes(SourcePath("docs/folio.1"));
  EXPECT_NE(page.find(".SS Every key\n" + ManualList() + ".SS"), std::string::npos)
      << "docs/folio.1 should hold, after .SS Every key:\n"
      << ManualList();
}

TEST(KeyTable, HelpPrintsIt) {
  const RunResult help = RunFolio({"--help"});
  ASSERT_EQ(help.status, 0);
  EXPECT_NE(help.out.find(KeyTableText()), std::string::npos) << help.out;
}

// The keys that lead to each screen of the test book (an entry typed on the
// index, a chart scrolled down a screen so that it can scroll either way,
// colour 1 picked, the default white being colour 15),
// and those after the key that show what it did (the index shows nothing
// of what is typed until Enter).
struct Screen {
  std::string before;
  std::string after;
};
const std::map<std::string_view, Screen> kScreens{
    {"page", {"n", ""}},   {"index", {"g2", "{Enter}"}},       {"chart", {"g14{Enter}{PgDn}", ""}},
    {"search", {"s", ""}}, {"colour picker", {"c{Down}", ""}},
};

// How the run went on after `keys`: the screen waited on next, or the quit
// and the position it kept.
std::string Outcome(const std::string& keys) {
  auto book = TestBookFiles();
  book["resume"] = "5\r\n";  // for RESUME to go to
  MemoryPc memory(keys, book);
  try {
    RunViewer(memory.pc);
  } catch (const KeyScriptEnded&) {
    const Display& display = memory.pc.display;
    if (display.mode == VideoMode::kText) {
      std::string rows = "text\n";
      for (int row = 1; row <= TextConsole::kRows; ++row) rows += display.text.RowText(row) + "\n";
      return rows;
    }
    std::string pixels = "graphics in " + std::to_string(display.graphics.LitColour()) + "\n";
    for (int16_t y = 0; y < kScreenHeight; ++y)
      for (int16_t x = 0; x < kScreenWidth; ++x)
        pixels += static_cast<char>('0' + display.graphics.GetPixel(x, y));
    return pixels;
  } catch (const ProgramExit& ending) {
    std::string resume;
    memory.files.ReadWhole("resume", resume);
    return "ended " + std::to_string(ending.Status()) + " at " + resume;
  }
  return "never waited";
}

// Each way a key is typed: a letter in both cases, a named key in braces.
std::vector<std::string> Typed(std::string_view key) {
  if (key.size() == 1) {
    const char c = key[0];
    if (std::isalpha(static_cast<unsigned char>(c)) != 0)
      return {std::string(1, c), std::string(1, static_cast<char>(std::tolower(c)))};
    return {std::string(key)};
  }
  return {"{" + std::string(key) + "}"};
}

TEST(KeyTable, TheKeysOfARowDoTheSameThingAndSomething) {
  for (const KeyRow& row : ViewerKeys()) {
    const auto screen = kScreens.find(row.screen);
    // Help's "any key" and the window's own keys are no key script's; the
    // digits each type their own.
    if (screen == kScreens.end() || std::isdigit(static_cast<unsigned char>(row.keys[0][0])))
      continue;
    const std::string before = Outcome(screen->second.before + screen->second.after);
    std::optional<std::string> first;
    for (std::string_view key : row.keys) {
      for (const std::string& typed : Typed(key)) {
        ASSERT_EQ(ParseKeyScript(typed).error, "") << typed;
        const std::string after = Outcome(screen->second.before + typed + screen->second.after);
        if (!first) {
          first = after;
          EXPECT_NE(after, before) << row.screen << ": " << typed << " does nothing";
        } else {
          EXPECT_EQ(after, *first) << row.screen << ": " << typed << " is not like " << row.keys[0];
        }
      }
    }
  }
}

// The manual's synopsis as text: each line between .br, its macros' words
// joined as roff sets them (the alternating-font macros join theirs).
std::vector<std::string> ManualSynopsis() {
  const std::string page = ReadFileBytes(SourcePath("docs/folio.1"));
  const std::size_t start = page.find(".SH SYNOPSIS\n");
  const std::size_t end = page.find(".SH", start + 1);
  std::vector<std::string> lines(1);
  std::size_t at = start + std::string(".SH SYNOPSIS\n").size();
  while (at < end) {
    const std::size_t next = page.find('\n', at);
    const std::string line = page.substr(at, next - at);
    at = next + 1;
    if (line == ".br") {
      lines.emplace_back();
      continue;
    }
    const std::size_t blank = line.find(' ');
    const std::string macro = line.substr(0, blank);
    const bool joined = macro.size() == 3;  // .RB, .RI, .BI, .IR
    std::string words;
    std::string word;
    bool quoted = false;
    std::vector<std::string> arguments;
    for (std::size_t i = blank + 1; blank != std::string::npos && i < line.size(); ++i) {
      const char c = line[i];
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ' ' && !quoted) {
        if (!word.empty()) arguments.push_back(word);
        word.clear();
      } else if (c == '\\' && i + 1 < line.size()) {
        word += line[++i] == '-' ? '-' : line[i];
      } else {
        word += c;
      }
    }
    if (!word.empty()) arguments.push_back(word);
    for (const std::string& argument : arguments) {
      if (!words.empty() && !joined) words += ' ';
      words += argument;
    }
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += words;
  }
  return lines;
}

TEST(KeyTable, TheManualsSynopsisIsHelps) {
  const RunResult help = RunFolio({"--help"});
  ASSERT_EQ(help.status, 0);
  std::vector<std::string> usage;
  std::size_t at = 0;
  for (;;) {
    const std::size_t next = help.out.find('\n', at);
    std::string line = help.out.substr(at, next - at);
    at = next + 1;
    if (line.starts_with("Usage: ")) {
      line.erase(0, 7);
    } else if (line.starts_with("       folio")) {
      line.erase(0, 7);
    } else {
      break;
    }
    usage.push_back(line);
  }
  EXPECT_EQ(ManualSynopsis(), usage);
}

}  // namespace
}  // namespace folio::testing
