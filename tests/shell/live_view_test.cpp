// --watch: the view on screen painted again when its file changes, the
// viewer otherwise where it was. The fake window's reader saves files of
// the book in memory between key presses; each screen is compared with a
// headless run that had the new file from the start.

#include "shell/live_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pc/key_script.h"
#include "pc/runtime_error.h"
#include "shell/startup.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio::testing {
namespace {

using Book = std::map<std::string, std::string, std::less<>>;
using Pixels = std::array<uint8_t, kScreenWidth * kScreenHeight>;

// What the monitor shows: the graphics screen's pixels and the text
// screen's rows (the one not shown is kept as it was).
struct Screen {
  Pixels pixels{};
  std::string text;
  friend bool operator==(const Screen&, const Screen&) = default;
};

Screen ScreenOf(const Display& display) {
  Screen screen{display.graphics.Pixels(), {}};
  for (int row = 1; row <= TextConsole::kRows; ++row)
    screen.text += display.text.RowText(row) + "\n";
  return screen;
}

// Only the text, which gtest prints readably.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.text; }

// What the viewer is told of the files on screen.
class RecordingWatch final : public WatchReport {
 public:
  void Failed(const RunTimeError& error) override { failures.push_back(error.Cause()); }
  void Loaded() override { ++loads; }
  std::vector<std::string> failures;
  int loads = 0;
};

// The keys of a key script as the reader's actions.
std::vector<ReaderAction> Keys(std::string_view script) {
  const KeyScript parsed = ParseKeyScript(script);
  EXPECT_EQ(parsed.error, "");
  return {parsed.keys.begin(), parsed.keys.end()};
}

struct Watched {
  Screen screen;
  RecordingWatch watch;
  int status = -1;
};

// A run with --watch over `book` in a window whose reader does `actions`
// and then closes it; `run` gets the screen as the window was closed.
void RunWatched(Book book, const std::vector<ReaderAction>& actions, Watched& run) {
  PcSetup setup;
  setup.watch = &run.watch;
  MemoryPc memory("", std::move(book), setup);
  memory.host = RecordingHost::Reader({actions.begin(), actions.end()});
  memory.host.disk = &memory.files;
  try {
    RunViewer(memory.pc);
  } catch (const ProgramExit& ending) {
    run.status = ending.Status();
  }
  run.screen = ScreenOf(memory.pc.display);
}

// The screen a headless run of `keys` over `book` ends on.
Screen HeadlessScreen(Book book, std::string_view keys) {
  MemoryPc memory(keys, std::move(book));
  try {
    RunViewer(memory.pc);
  } catch (const KeyScriptEnded&) {
  }
  return ScreenOf(memory.pc.display);
}

std::vector<ReaderAction> Then(std::vector<ReaderAction> actions,
                               const std::vector<ReaderAction>& more) {
  actions.insert(actions.end(), more.begin(), more.end());
  return actions;
}

Book With(Book book, const std::string& name, std::optional<std::string> bytes) {
  if (bytes) {
    book[name] = std::move(*bytes);
  } else {
    book.erase(name);
  }
  return book;
}

// The test book with one file spelt in capitals.
Book WithCapitalName(const std::string& name) {
  Book book = TestBookFiles();
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  book[upper] = book[name];
  book.erase(name);
  return book;
}

std::string Edited() { return MarkedPage(51, "EDITED"); }

// A chart of `lines` lines, each naming itself.
std::string Chart(int lines) {
  std::string chart;
  for (int line = 1; line <= lines; ++line) chart += "edited line " + std::to_string(line) + "\n";
  return Dos(chart);
}
// Pages that leave the next one a fill pattern, and one that fills with it.
std::string PatternNine() { return Dos("choose fill: 9\nte   10/10\nNINE\n~\n"); }
std::string NoPattern() { return Dos("te   10/10\nNONE\n~\n"); }
std::string FilledBox() { return Dos("rectangle 100/50/300/150\nflood 200/100\n"); }

struct Case {
  const char* what;
  Book book;
  std::string keys_before;  // to reach the view
  ChangeFile change;
  std::string keys_after;  // leaving the view when `view_stays` is false
  bool view_stays = true;
};

TEST(LiveViewTest, TheViewOnScreenIsPaintedAgainAsIfTheNewFileHadBeenThereAllAlong) {
  const Book pattern_book = With(With(TestBookFiles(), "1", PatternNine()), "2", FilledBox());
  const std::vector<Case> cases{
      {"a page, its highlight moved", TestBookFiles(), "{Down}{Right}", {"1", Edited()}, ""},
      {"a page that left a fill pattern, then the next",
       pattern_book,
       "{Down}",
       {"1", NoPattern()},
       "{Down}",
       false},
      {"help", TestBookFiles(), "{Down}{F1}", {"help", Edited()}, ""},
      {"help spelt in capitals", WithCapitalName("help"), "{F1}", {"HELP", Edited()}, ""},
      {"the index", TestBookFiles(), "g", {"goto", Edited()}, ""},
      // Entry 12 leads to page 54; 2, to page 5.
      {"the index, with an entry half typed",
       TestBookFiles(),
       "g1",
       {"goto", Edited()},
       "2{Enter}",
       false},
      {"a page, when any file may have changed",
       TestBookFiles(),
       "{Down}",
       {"1", Edited(), ""},
       ""},
      // Index entry 14 opens the chart "parts", of 60 lines.
      {"a chart scrolled down", TestBookFiles(), "g14{Enter}{PgDn}", {"parts", Chart(50)}, ""},
      {"a chart scrolled past the new one's end",
       TestBookFiles(),
       "g14{Enter}{End}",
       {"parts", Chart(30)},
       ""},
      {"a chart, then the index again",
       TestBookFiles(),
       "g14{Enter}",
       {"parts", Chart(3)},
       "{Esc}",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Watched run;
    RunWatched(c.book, Then(Then(Keys(c.keys_before), {c.change}), Keys(c.keys_after)), run);
    const std::string keys = c.keys_before + c.keys_after;
    EXPECT_EQ(run.screen, HeadlessScreen(With(c.book, c.change.name, c.change.bytes), keys));
    if (c.view_stays) {
      EXPECT_NE(run.screen, HeadlessScreen(c.book, keys)) << "the change shows";
    }
    EXPECT_EQ(run.watch.failures, std::vector<std::string>{});
    EXPECT_EQ(run.status, 0) << "the window was closed";
  }
}

TEST(LiveViewTest, AChangeToAFileNotOnScreenPaintsNothing) {
  Watched run;
  RunWatched(TestBookFiles(),
             Then(Keys("{Down}"), {ChangeFile{"2", Edited()}, ChangeFile{"help", Edited()}}), run);
  EXPECT_EQ(run.screen, HeadlessScreen(TestBookFiles(), "{Down}"));
  EXPECT_EQ(run.watch.loads, 2) << "page 0, then page 1, each once";
}

TEST(LiveViewTest, AFileThatFailsIsToldAndTheRunGoesOnUntilItLoads) {
  Watched run;
  RunWatched(TestBookFiles(),
             Then(Keys("{Down}"), {ChangeFile{"1", std::nullopt}, ChangeFile{"1", std::nullopt},
                                   ChangeFile{"1", Edited()}}),
             run);
  ASSERT_EQ(run.watch.failures.size(), 2u);
  EXPECT_EQ(run.watch.failures[0], "page file \"1\" not found in the book in memory");
  EXPECT_EQ(run.screen, HeadlessScreen(With(TestBookFiles(), "1", Edited()), "{Down}"));
  EXPECT_EQ(run.status, 0) << "the window was closed";

  // A page missing when the reader turns to it: told, and the keys go on.
  Watched turned;
  RunWatched(With(TestBookFiles(), "1", std::nullopt), Keys("{Down}{Down}"), turned);
  EXPECT_EQ(turned.watch.failures,
            std::vector<std::string>{"page file \"1\" not found in the book in memory"});
  EXPECT_EQ(turned.screen, HeadlessScreen(TestBookFiles(), "{Down}{Down}"));

  // A chart missing when the index opens it: told, and shown once saved.
  Watched chart;
  RunWatched(With(TestBookFiles(), "parts", std::nullopt),
             Then(Keys("g14{Enter}"), {ChangeFile{"parts", Chart(5)}}), chart);
  EXPECT_EQ(chart.watch.failures,
            std::vector<std::string>{"chart file \"parts\" not found in the book in memory"});
  EXPECT_EQ(chart.screen, HeadlessScreen(With(TestBookFiles(), "parts", Chart(5)), "g14{Enter}"));
}

TEST(LiveViewTest, WithoutWatchingAMissingPageEndsTheRun) {
  MemoryPc memory("{Down}", With(TestBookFiles(), "1", std::nullopt));
  EXPECT_THROW(RunViewer(memory.pc), RunTimeError);
}

}  // namespace
}  // namespace folio::testing
