#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/menu_screens.h"

namespace folio::testing::menu_screens {
namespace {

// RESUME on page 5: the page it then shows for each content of "resume".
TEST(ResumeRead, ShowsThePageTheFileHolds) {
  struct Case {
    std::string resume;
    int shown;
  };
  const Case cases[] = {
      {"12\r\n", 12},
      {"12", 12},
      {"  12", 12},
      {"+12", 12},
      {"$C", 12},
      {"$c\r\n", 12},
      {"12\r\n40\r\n", 12},  // only the first line counts
      {"12\x1a"
       "40",
       12},  // Ctrl-Z ends the file
      {"7\r", 7},
      {"0\r\n", 0},
      {"77\r\n", 77},
      {"12 ", 0},
      {"12\n", 0},  // a LF alone is part of the line
      {"", 0},
      {"\r\n", 0},
      {"abc", 0},
      {"-", 0},
      {"$", 0},
      {"99", 77},
      {"-3", 0},
      {"70000", 77},      // low 16 bits 4464
      {"100000", 0},      // low 16 bits read as -31072
      {"65548", 12},      // low 16 bits 12
      {"4294967308", 0},  // beyond 32 bits: no number at all
      {"1" + std::string(80, '0') + "\r\n", 0},
      {std::string(78, ' ') + "12", 12},
      {std::string(79, ' ') + "12", 1},  // the line keeps its first 80 characters
  };
  for (const Case& c : cases) {
    BookRun run;
    run.book.Write("resume", c.resume);
    const RunResult result = run.Run(KeysToPage(5) + "R");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ShownPageMark(run.FinalShot()), c.shown) << '"' << c.resume << '"';
    EXPECT_EQ(run.book.Read("resume"), c.resume);  // reading leaves it alone
  }
}

TEST(ResumeRead, DoesNothingWhenTheFileCannotBeRead) {
  for (const bool folder : {false, true}) {
    BookRun run;
    if (folder) std::filesystem::create_directory(run.book / "resume");
    const RunResult result = run.Run(KeysToPage(5) + "R");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const PngShot shot = run.FinalShot();
    EXPECT_EQ(ShownPageMark(shot), 5) << (folder ? "folder" : "missing");
    EXPECT_EQ(HighlightedButton(shot), 3);
  }
}

}  // namespace
}  // namespace folio::testing::menu_screens
