#pragma once

// A viewer on a fresh PC, in graphics mode, whose book lives in a temporary
// folder, for running the SEARCH command in-process and looking at the
// screen and the state it leaves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/key_script.h"
#include "platform/pc.h"
#include "platform/runtime_error.h"
#include "shell/state.h"
#include "support/folio_test_support.h"

namespace folio::testing {

class QuietHost : public Host {
 public:
  bool HasKeyboard() const override { return false; }
  Key WaitKey(const Display&) override { throw KeyScriptEnded(); }
  void Wait(uint32_t, const Display&) override {}
  uint64_t NowMs() const override { return 0; }
  void StartTone(int) override {}
  void StopTone() override {}
};

class SearchTest : public ::testing::Test {
 protected:
  SearchTest() { WriteTestBook(book_.Path()); }

  // Adds `lines` (LF-ended) after the script of test book page `page`.
  void AddLines(int page, std::string_view lines) {
    book_.Write(std::to_string(page),
                MarkedPage(page, "PAGE " + std::to_string(page)) + Dos(lines));
  }
  void RemovePage(int page) { std::filesystem::remove(book_ / std::to_string(page)); }

  // A viewer whose keyboard will give `keys` (key script syntax), in the
  // state the command dispatch leaves before SEARCH.
  Viewer& Start(std::string_view keys) {
    PcSetup setup;
    setup.book_dir = book_.Path();
    KeyScript script = ParseKeyScript(keys);
    EXPECT_EQ(script.error, "");
    setup.key_script = script.keys;
    pc_ = std::make_unique<Pc>(host_, setup);
    viewer_ = std::make_unique<Viewer>(Viewer{*pc_, State{}});
    pc_->display.mode = VideoMode::kGraphics;
    Surface& screen = pc_->display.graphics;
    screen.Reset();
    screen.SetFillStyle(kSolidFill, 0);
    screen.SetColor(1);
    viewer_->state.command_key = 'S';
    return *viewer_;
  }

  Surface& Screen() { return pc_->display.graphics; }

  TempDir book_;
  QuietHost host_;
  std::unique_ptr<Pc> pc_;
  std::unique_ptr<Viewer> viewer_;
};

}  // namespace folio::testing
