#pragma once

// A viewer on a fresh PC, in graphics mode, whose book is held in memory,
// for running the SEARCH command in-process and looking at the screen and
// the state it leaves.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "search/phrase_search.h"
#include "shell/state.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio::testing {

class SearchTest : public ::testing::Test {
 protected:
  // Adds `lines` (LF-ended) after the script of test book page `page`.
  void AddLines(int page, std::string_view lines) {
    book_[std::to_string(page)] = MarkedPage(page, "PAGE " + std::to_string(page)) + Dos(lines);
  }
  void RemovePage(int page) { book_.erase(std::to_string(page)); }

  // A viewer over the book as it stands now, whose keyboard will give `keys`
  // (key script syntax), in the state the command dispatch leaves before
  // SEARCH.
  Viewer& Start(std::string_view keys) {
    viewer_.reset();
    machine_ = std::make_unique<MemoryPc>(keys, book_);
    viewer_ = std::make_unique<Viewer>(Viewer{machine_->pc, State{}});
    machine_->pc.display.mode = VideoMode::kGraphics;
    Surface& screen = Screen();
    screen.Reset();
    screen.SetFillStyle(kSolidFill, 0);
    screen.SetColor(1);
    return *viewer_;
  }

  // The SEARCH command as the menu runs it.
  static void Search(Viewer& viewer) {
    PhraseSearch(viewer.state.search_phrase, viewer.state.page, viewer.pc);
  }

  Surface& Screen() { return machine_->pc.display.graphics; }

  std::map<std::string, std::string, std::less<>> book_ = TestBookFiles();
  std::unique_ptr<MemoryPc> machine_;
  std::unique_ptr<Viewer> viewer_;
};

}  // namespace folio::testing
