// The page interpreter seen from outside: the folio binary paints book pages
// headless, and its shots and events show what they did.

#include <gtest/gtest.h>

#include <string>

#include "support/folio_test_support.h"

namespace folio::testing {
namespace {

// Runs the folio binary headless on the book folder, typing `keys`, and writes its screenshots and
// a JSON-lines event log under that same folder.
RunResult RunBook(const TempDir& book, const std::string& keys) {
  return RunFolio({"--headless", "--book", book.Path().string(), "--keys", keys, "--shots",
                   (book / "shots").string(), "--events", (book / "events.jsonl").string()});
}

TEST(FolioRunTest, PatternAndRememberedBoxCarryOverToTheNextPage) {
  TempDir book;
  WriteTestBook(book.Path());
  // Page 0 remembers a box with KB, chooses pattern 1, sounds 440 Hz for 100 ms, stays silent for
  // 20 ms, then waits 7 ms.
  book.Write("0", Dos("rectangle 10/20/30/40\n"
                      "KB 100/10/200/60\n"
                      "ch           1\n"
                      "so\n440/100\n0/20\n\n"
                      "delay 7\n"));
  book.Write("1", Dos("rectangle 100/10/200/60\n"
                      "rectangle 300/10/400/60\n"
                      "flood 350/30\n"
                      "KY\n"));
  const RunResult run = RunBook(book, "{Enter}");  // NEXT is highlighted at start
  ASSERT_EQ(run.status, 0) << run.err;

  const PngShot page0 = ReadPngShot(ShotPath(book / "shots", 1, "png"));
  EXPECT_EQ(page0.At(10, 20), 1);
  EXPECT_EQ(page0.At(30, 40), 1);
  EXPECT_EQ(page0.At(350, 30), 0);

  const PngShot page1 = ReadPngShot(book / "shots" / "final.png");
  EXPECT_EQ(page1.At(10, 20), 0);
  // The inside of the rectangle at 300/10/400/60, x 301 to 399 by y 11 to 59, is 99 by 49 pixels,
  // all lit.
  EXPECT_EQ(page1.CountLit(301, 11, 399, 59), 99 * 49) << "filled with page 0's pattern";
  EXPECT_EQ(page1.CountLit(100, 10, 200, 60), 0) << "the box page 0 remembered is cleared";

  const std::string events = book.Read("events.jsonl");
  // Times add up: silence at 100 after the tone's pause, 120 after the silent 20 ms line, then the
  // 7 ms delay.
  EXPECT_NE(events.find(R"({"t":0,"e":"tone","hz":440})"
                        "\n"
                        R"({"t":0,"e":"pause","ms":100})"
                        "\n"
                        R"({"t":100,"e":"silence"})"
                        "\n"
                        R"({"t":100,"e":"pause","ms":20})"
                        "\n"
                        R"({"t":120,"e":"silence"})"
                        "\n"
                        R"({"t":120,"e":"pause","ms":7})"
                        "\n"),
            std::string::npos)
      << events;
}

TEST(FolioRunTest, MissingPageFileEndsTheRunWithErrorTwo) {
  TempDir book;
  WriteTestBook(book.Path());
  std::filesystem::remove(book / "1");
  const RunResult run = RunBook(book, "{Enter}");
  EXPECT_EQ(run.status, 2);
  // rfind at position 0 checks that the output begins with the message.
  EXPECT_EQ(run.out.rfind("Runtime error 002 at ", 0), 0u) << run.out;
}

}  // namespace
}  // namespace folio::testing
