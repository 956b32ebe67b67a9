/*
 * Drives the viewer's quit path end to end through BookRun and checks the "resume" file it leaves
 * behind. Each test prepares a book folder, sometimes plants or blocks "resume", runs a key
 * script, then compares the exit status, standard output and error, the file's bytes and the
 * folder's entries. The tests cover a later run returning to the recorded page with R, a run cut
 * off by its keys, a write that fails, and a missing page file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "e2e/menu_screens.h"

namespace folio::testing::menu_screens {
namespace {

namespace fs = std::filesystem;

// Counts only the entries directly inside dir, without recursing; the tests use it to show a run
// leaves no stray files.
std::size_t EntryCount(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(ResumeQuit, RecordsThePageInDecimalWithCrLf) {
  struct Case {
    int page;
    std::string quit_keys;
    std::string old_resume;  // "" for none
    std::string recorded;
  };
  const Case cases[] = {
      {7, "{Esc}", "", "7\r\n"},  // the bytes 55 13 10
      {12, "q", "", "12\r\n"},
      {0, "{F10}", "", "0\r\n"},
      {77, "{Right}{Right}{Enter}", "", "77\r\n"},  // the QUIT button
      // An older, longer file is replaced whole.
      {3, "Q", "41\r\nan older and longer file\r\n", "3\r\n"},
  };
  for (const Case& c : cases) {
    BookRun run;
    // An empty old_resume plants nothing, so the run starts with no "resume" at all.
    if (!c.old_resume.empty()) run.book.Write("resume", c.old_resume);
    // KeysToPage reaches the page first, then quit_keys quits; --events logs mode switches and
    // pauses so the final return to text mode can be checked.
    const RunResult result =
        run.Run(KeysToPage(c.page) + c.quit_keys, {"--events", (run.shots / "events").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(run.book.Read("resume"), c.recorded) << "page " << c.page;
    EXPECT_EQ(EntryCount(run.book.Path()), 78u + 4u + 1u);  // the book and "resume", nothing else
    // Graphics mode is left on the way out.
    const std::string events = ReadFileBytes(run.shots / "events");
    EXPECT_TRUE(events.ends_with("\"e\":\"mode\",\"mode\":\"text\"}\n")) << events;
  }
}

// Every run starts on page 0; the recorded page is reached only by RESUME.
TEST(ResumeQuit, ALaterRunReturnsToTheRecordedPageOnResume) {
  BookRun run;
  ASSERT_EQ(run.Run(KeysToPage(12) + "q").status, 0);
  ASSERT_EQ(run.book.Read("resume"), "12\r\n");
  // The second run's first shot shows page 0; only R then brings it to the recorded 12.
  const RunResult result = run.Run("R");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ShownPageMark(run.Shot(1)), 0);
  EXPECT_EQ(ShownPageMark(run.FinalShot()), 12);
}

// A run cut off by the end of its keys is not a quit.
TEST(ResumeQuit, RunThatEndsWithoutQuittingRecordsNothing) {
  BookRun run;
  run.book.Write("resume", "30\r\n");
  // The keys stop on page 12 without a quit key, so the planted "30" must survive.
  const RunResult result = run.Run(KeysToPage(12));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "folio: key script ended\n");
  EXPECT_EQ(run.book.Read("resume"), "30\r\n");
  EXPECT_EQ(ShownPageMark(run.FinalShot()), 12);
}

TEST(ResumeQuit, WhenTheFileCannotBeWrittenWaitsFiveSecondsAndStillEndsNormally) {
  BookRun run;
  // A directory named "resume" makes the write fail; it must keep its one file, the run pauses
  // 5000 ms (t jumps from 0 to 5000) and still exits 0.
  fs::create_directory(run.book / "resume");
  run.book.Write("resume/kept", "x");
  const fs::path events = run.shots / "events";
  const RunResult result = run.Run(KeysToPage(12) + "q", {"--events", events.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(fs::is_directory(run.book / "resume"));
  EXPECT_EQ(EntryCount(run.book / "resume"), 1u);
  EXPECT_EQ(run.book.Read("resume/kept"), "x");
  EXPECT_EQ(EntryCount(run.book.Path()), 78u + 4u + 1u);  // no temporary file left
  EXPECT_EQ(ReadFileBytes(events),
            "{\"t\":0,\"e\":\"mode\",\"mode\":\"graphics\"}\n"
            "{\"t\":0,\"e\":\"pause\",\"ms\":5000}\n"
            "{\"t\":5000,\"e\":\"mode\",\"mode\":\"text\"}\n");
}

TEST(ResumeQuit, AMissingPageEndsTheRunWithRunTimeError2) {
  BookRun run;
  // With page 13's file gone, reaching it ends the run with status 2 before the quit key, so no
  // "resume" is written.
  fs::remove(run.book / "13");
  const RunResult result = run.Run(KeysToPage(13) + "q");
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(std::regex_match(result.out,
                               std::regex("Runtime error 002 at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n")))
      << result.out;
  EXPECT_FALSE(run.book.Exists("resume"));
}

}  // namespace
}  // namespace folio::testing::menu_screens
