// Books in a web page one after another: each read whole into memory and
// never written, its place kept in the state folder the page stores; a book
// handed over by the page opened in turn. The page is a fake reader that
// presses keys and hands over books.

#include "sessions/web_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "pc/key.h"
#include "pc/memory_module_loader.h"
#include "pc/memory_printer.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

class WebSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteTestBook(first_.Path());
    WriteTestBook(second_.Path());
    second_.Write("extra", "makes the second book's contents its own");
  }

  int Run(RecordingHost& host, const fs::path& book) {
    MemoryModuleLoader no_modules;
    MemoryPrinter printer;
    std::ostringstream out;
    return RunWebSession(host, book, printer, state_.Path(), sample_.Path(), no_modules, out, err_);
  }

  // The positions kept in the state folder, one a book.
  std::vector<std::string> KeptPositions() const {
    std::vector<std::string> kept;
    for (const auto& entry : fs::recursive_directory_iterator(state_.Path())) {
      if (entry.is_regular_file()) kept.push_back(ReadFileBytes(entry.path()));
    }
    std::sort(kept.begin(), kept.end());
    return kept;
  }

  TempDir first_;
  TempDir second_;
  TempDir sample_;
  TempDir state_;
  std::ostringstream err_;
};

TEST_F(WebSessionTest, ABookIsNeverWrittenItsPlaceIsKeptInTheStateFolder) {
  auto host = RecordingHost::Reader({kDownArrow, kDownArrow});
  EXPECT_EQ(Run(host, first_.Path()), 0) << err_.str();
  EXPECT_FALSE(fs::exists(first_.Path() / "resume"));
  EXPECT_EQ(KeptPositions(), std::vector<std::string>{"2\r\n"});
  EXPECT_EQ(host.titles, std::vector<std::string>{"folio - " + first_.Path().filename().string()});
}

TEST_F(WebSessionTest, ABookHandedOverKeepsThePageLeftAndOpensInMemoryToo) {
  auto host = RecordingHost::Reader({kDownArrow, DropBook{second_.Path()}, kDownArrow, kDownArrow, kDownArrow});
  EXPECT_EQ(Run(host, first_.Path()), 0) << err_.str();
  EXPECT_FALSE(fs::exists(first_.Path() / "resume"));
  EXPECT_FALSE(fs::exists(second_.Path() / "resume"));
  EXPECT_EQ(KeptPositions(), (std::vector<std::string>{"1\r\n", "3\r\n"}));
  EXPECT_EQ(host.titles.size(), 2u);
}

TEST_F(WebSessionTest, WhatIsNoBookLeavesTheStartScreenWhereEnterOpensTheSampleBook) {
  WriteTestBook(sample_.Path());
  TempDir not_a_book;
  not_a_book.Write("readme.txt", "hello");
  auto host = RecordingHost::Reader({Key::Char(kEnterKey), kDownArrow});
  EXPECT_EQ(Run(host, not_a_book.Path()), 0) << err_.str();
  ASSERT_EQ(host.text_screens.size(), 1u);
  const std::string& screen = host.text_screens.front();
  EXPECT_NE(screen.find("no book in"), std::string::npos) << screen;
  // Only what the page offers: no archive kinds, no command line (the
  // refusal's own line aside).
  EXPECT_NE(screen.find("choose its .zip or its folder"), std::string::npos) << screen;
  EXPECT_NE(screen.find("?book="), std::string::npos) << screen;
  for (const char* absent : {".7z", ".img", "start folio with", "--help"})
    EXPECT_EQ(screen.find(absent), std::string::npos) << absent << " in " << screen;
  EXPECT_EQ(host.titles, std::vector<std::string>{"folio - " + sample_.Path().filename().string()});
  EXPECT_FALSE(fs::exists(sample_.Path() / "resume"));
  EXPECT_EQ(KeptPositions(), std::vector<std::string>{"1\r\n"});
}

}  // namespace
}  // namespace folio::testing
