#include "shell/goto_index.h"

#include <string>
#include <string_view>

#include "book_format/book_index.h"
#include "book_format/index_listing.h"
#include "pc/dos_string.h"
#include "pc/key.h"
#include "pc/keyboard.h"
#include "shell/live_view.h"
#include "shell/page_view.h"
#include "shell/resume.h"
#include "textdocs/chart_viewer.h"

namespace folio {

namespace {

constexpr uint8_t kQuitKey = 'Q';
constexpr uint8_t kFirstEntryChar = '0';
constexpr uint8_t kLastEntryChar = ':';

// The entry is typed blind until Enter; Esc and Q end the program. The byte
// 0 of an extended key does nothing, so its scan code counts as a typed
// character.
std::string ReadEntry(Viewer& viewer) {
  std::string entry;
  while (true) {
    const uint8_t key = UpCase(viewer.pc.keyboard.ReadKey());
    if (key == kEnterKey) return entry;
    if (key == kEscKey || key == kQuitKey) Quit(viewer.state.current_page, viewer.pc);
    if (key >= kFirstEntryChar && key <= kLastEntryChar) {
      if (entry.size() < kMaxStringLength) entry.push_back(static_cast<char>(key));
    } else if (key == kBackspaceKey && !entry.empty()) {
      entry.pop_back();
    }
  }
}

}  // namespace

void GoToIndex(Viewer& viewer) {
  State& state = viewer.state;
  while (true) {
    const GotoEntry* entry = nullptr;
    {
      // The entry typed so far is kept when the index is painted again.
      const LiveView index(viewer, kGotoFileName,
                           [&viewer] { ShowIndexView(viewer.pc, viewer.state.page); });
      entry = EntryTyped(ReadEntry(viewer));
    }
    // An empty or unknown entry goes back to the page shown before.
    if (entry == nullptr) return;
    if (entry->chart.empty()) {
      state.current_page = entry->page;
      return;
    }
    ShowChart(entry->chart, state.chart, viewer.pc);
  }
}

}  // namespace folio
