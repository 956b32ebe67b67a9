// A listener's walk through the sample book with the screen read aloud as a
// window reads it: what is said on each screen a key is waited on, and
// where the old speech is cut short.

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/key.h"
#include "platform/memory_book_files.h"
#include "platform/memory_printer.h"
#include "platform/pc.h"
#include "platform/recording_speech.h"
#include "platform/runtime_error.h"
#include "platform/screen_reader.h"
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
// the next key is waited for there.
struct Step {
  const char* screen;
  Key key;  // pressed on the screen before
  Heard heard;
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
    EXPECT_EQ(heard[i], walk[i].heard);
  }
  for (std::size_t i = 0; i < heard.size(); ++i) {
    std::printf("%s\n", walk[i].screen);
    for (const std::string& h : heard[i]) std::printf("  %s\n", h.c_str());
  }
}

std::vector<Step> Walk() {
  return {
      {"page 0", {}, {}},
      {"menu: RESUME", kRight, {}},
      {"menu: QUIT", kRight, {}},
      {"menu: GOTO", kRight, {}},
      {"menu: SEARCH", kRight, {}},
      {"search dialog", kEnter, {}},
      {"typed t", Char('t'), {}},
      {"typed o", Char('o'), {}},
      {"typed x", Char('x'), {}},
      {"rubbed out", kBackspace, {}},
      {"page 0 again", kEsc, {}},
      {"index", Char('g'), {}},
      {"typed blind 1", Char('1'), {}},
      {"typed blind 5", Char('5'), {}},
      {"chart 15", kEnter, {}},
      {"chart scrolled", kDown, {}},
      {"chart paged", Key::Extended(kPgDnScan), {}},
      {"index again", kEsc, {}},
      {"page 0 from the index", kEnter, {}},
      {"order form: the printer", Char('o'), {}},
      {"order form: the name", Char('y'), {}},
      {"typed A", Char('A'), {}},
      {"order form: the address", kEnter, {}},
  };
}

}  // namespace
}  // namespace folio
