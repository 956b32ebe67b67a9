// A listener's walk through the sample book with the screen read aloud as a
// window reads it: what is said on each screen a key is waited on, and
// where the old speech is cut short.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pc/key.h"
#include "pc/memory_book_files.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"
#include "support/recording_speech.h"
#include "pc/runtime_error.h"
#include "hosts/screen_reader.h"
#include "shell/startup.h"
#include "support/memory_pc.h"
#include "support/sample_book_copies.h"

namespace folio {
namespace {

namespace fs = std::filesystem;
using Heard = std::vector<std::string>;

std::map<std::string, std::string, std::less<>> SampleBookFiles() {
  std::map<std::string, std::string, std::less<>> book;
  for (const fs::directory_entry& entry : fs::directory_iterator(testing::SampleBookDir())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    book[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return book;
}

// One screen of the walk: the key that leads to it, and what is heard while
// the next key is waited for there: all of it, or for a long screen its
// first and last utterances and how many there are.
struct Step {
  const char* screen;
  Key key;  // pressed on the screen before
  Heard heard;
  std::size_t long_screen = 0;  // the count when `heard` holds its start and end
};

Key Char(char c) { return Key::Char(static_cast<uint8_t>(c)); }
constexpr Key kRight = Key::Extended(kRightScan);
constexpr Key kDown = Key::Extended(kDownScan);
constexpr Key kEnter = Key::Char(kEnterKey);
constexpr Key kEsc = Key::Char(kEscKey);
constexpr Key kBackspace = Key::Char(kBackspaceKey);

std::vector<Step> Walk();

TEST(ReadAloud, AWalkThroughPageZeroTheMenuTheSearchDialogAndAChart) {
  const std::vector<Step> walk = Walk();
  std::deque<Key> keys;
  for (std::size_t i = 1; i < walk.size(); ++i) keys.push_back(walk[i].key);
  auto host = testing::RecordingHost::Window(keys);
  ScreenReader reader;
  RecordingSpeech speech;
  std::vector<Heard> heard;
  host.on_key_wait = [&](const Display& display) {
    speech.Clear();
    reader.Read(display, speech);
    heard.push_back(speech.Heard());
  };
  MemoryBookFiles files(SampleBookFiles());
  MemoryPrinter printer;
  Pc pc(host, files, printer, PcSetup{});
  EXPECT_THROW(RunViewer(pc), WindowClosed);

  ASSERT_EQ(heard.size(), walk.size());
  for (std::size_t i = 0; i < walk.size(); ++i) {
    SCOPED_TRACE(walk[i].screen);
    const Step& step = walk[i];
    if (step.long_screen == 0) {
      EXPECT_EQ(heard[i], step.heard);
      continue;
    }
    ASSERT_EQ(heard[i].size(), step.long_screen);
    const Heard start(step.heard.begin(), step.heard.end() - 1);
    EXPECT_EQ(Heard(heard[i].begin(), heard[i].begin() + start.size()), start);
    EXPECT_EQ(heard[i].back(), step.heard.back());
  }
}

const Heard kPageZero = {"say The folio Book", "say a guided tour, and how to write your own",
                         "say Press N or the Down arrow to turn the page.",
                         "say H: help on the keys   G: index of chapters   Q: quit"};
const Heard kIndex = {"cancel", "say Index", "say 1  Welcome      0",
                      "say your page. Q or Esc here quits folio."};
constexpr std::size_t kIndexLines = 21;

Heard Cancelled(Heard said) {
  said.insert(said.begin(), "cancel");
  return said;
}
Heard With(Heard said, const Heard& more) {
  said.insert(said.end(), more.begin(), more.end());
  return said;
}

std::vector<Step> Walk() {
  return {
      {"page 0", {}, Cancelled(With(kPageZero, {"say NEXT"}))},
      {"menu: RESUME", kRight, {"cancel", "say RESUME"}},
      {"menu: QUIT", kRight, {"cancel", "say QUIT"}},
      {"menu: GOTO", kRight, {"cancel", "say GOTO"}},
      {"menu: SEARCH", kRight, {"cancel", "say SEARCH"}},
      {"search dialog",
       kEnter,
       {"cancel", "say SEARCH", "say Type a word or phrase and press <Enter>.",
        "say The computer will take you to the first", "say screen containing an exact match.",
        "say Press <Esc> to", "say return  to the", "say main  program.", "say Just press  <Enter>",
        "say to see more screens", "say containing the same", "say word or phrase.",
        "say SEARCH FOR:"}},
      {"typed t", Char('t'), {"cancel", "character T"}},
      {"typed o", Char('o'), {"cancel", "character O"}},
      {"typed x", Char('x'), {"cancel", "character X"}},
      {"rubbed out", kBackspace, {"cancel", "say SEARCH FOR: TO"}},
      {"page 0 again", kEsc, Cancelled(With(kPageZero, {"say SEARCH"}))},
      {"index", Char('g'), kIndex, kIndexLines},
      // The index's entry is typed blind: the screen does not change.
      {"typed blind 1", Char('1'), {}},
      {"typed blind 5", Char('5'), {}},
      {"chart 15",
       kEnter,
       {"cancel", "say THE folio BOOK - CHART 15: THE KEYS",
        "say Use arrow keys to scroll, <P> to print paper copy, <Esc> to exit this chart."},
       20},
      // Its title and rule scroll away, the help below stays unsaid.
      {"chart scrolled",
       kDown,
       {"cancel", "say ON A PAGE (the menu bar)", "say Q, Esc                quit folio"},
       18},
      {"chart paged",
       Key::Extended(kPgDnScan),
       {"cancel", "say THE SEARCH (S)", "say Esc, Q, Enter         back to the index"},
       17},
      {"index again", kEsc, kIndex, kIndexLines},
      {"page 0 from the index", kEnter, Cancelled(With(kPageZero, {"say SEARCH"}))},
      {"order form: the printer",
       Char('o'),
       {"cancel", "say Do you have a printer ready? Please press <Y> for yes or <N> for no"}},
      {"order form: the name", Char('y'), {"cancel", "say Please type your name:"}},
      {"typed A", Char('A'), {"cancel", "character A"}},
      {"order form: the address",
       kEnter,
       {"cancel", "say Please type the first line of your address:"}},
  };
}

}  // namespace
}  // namespace folio
