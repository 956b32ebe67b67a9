// The folio binary's command line: answers, refusals and their statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::RunFolio;
using testing::TempDir;

// Returns the names directly inside dir, sorted so that two listings of the same folder compare
// equal whatever order the directory iterator yields; tests snapshot a folder before a run and
// compare it afterwards to show the run added or removed nothing.
std::vector<std::string> Entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Each string is searched for anywhere in standard output, so this proves only that every option
// is mentioned, not its order or wording; an option missing from this list is not checked.
TEST(CommandLineTest, HelpListsEveryOptionOnStandardOutput) {
  const auto result = RunFolio({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  for (const char* option : {"[BOOK]", "--book", "--headless", "--keys", "--keys-file", "--shots",
                             "--events", "--printer", "--monitor", "--scaling", "--speak",
                             "--watch", "--fullscreen", "--help", "--version"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

TEST(CommandLineTest, VersionIsOneLine) {
  const auto result = RunFolio({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  ASSERT_FALSE(result.out.empty());
  // Counting exactly one '\n' and requiring it to be the last character together rule out both a
  // missing line end and a second line.
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
  EXPECT_EQ(result.out.back(), '\n');
  EXPECT_EQ(result.out.rfind("folio ", 0), 0u) << result.out;
}

// One command line the binary must reject, with named as a substring its single error line has to
// contain, which pins the argument the message blames.
struct Refusal {
  const char* what;
  std::vector<std::string> args;  // "@" stands for the scratch folder
  const char* named;              // what the message must mention
  // True for cases that give the book as a plain argument, so the test does not add its default
  // --book and turn the case into a different refusal.
  bool own_book = false;          // the args name the book themselves, without --book
};

// Each case must end with status 64, empty standard output, exactly one error line naming the
// culprit, and a scratch folder left exactly as it was.
TEST(CommandLineTest, RefusalsSayWhyOnOneLineAndWriteNothing) {
  const std::vector<Refusal> refusals = {
      {"unknown option", {"--headless", "--bogus"}, "--bogus"},
      {"unknown option with a value", {"--colour=4", "--headless"}, "--colour"},
      {"--book and a plain book", {"--headless", "book"}, "book"},
      {"a plain book and --book", {"--headless", "@", "--book", "@"}, "--book"},
      {"two plain books", {"--headless", "@", "@/a-file"}, "a-file", true},
      {"plain book that does not exist", {"--headless", "@/nowhere"}, "nowhere", true},
      {"plain book that is a file", {"@/a-file", "--headless"}, "a-file", true},
      {"empty plain book", {"--headless", ""}, "book", true},
      {"missing value at the end", {"--headless", "--book"}, "--book"},
      {"missing value before an option", {"--shots", "--headless"}, "--shots"},
      {"book that does not exist", {"--headless", "--book", "@/nowhere"}, "nowhere"},
      {"book that is a file", {"--headless", "--book", "@/a-file"}, "a-file"},
      {"unknown key name", {"--headless", "--keys", "ab{Foo}"}, "{Foo}"},
      {"byte out of range", {"--headless", "--keys", "{#256}"}, "{#256}"},
      {"empty braces", {"--headless", "--keys", "{}"}, "{}"},
      {"unclosed brace", {"--headless", "--keys", "x{Enter"}, "{Enter"},
      {"bad script in a file", {"--headless", "--keys-file", "@/bad-keys"}, "{Nope}"},
      {"key file that does not exist", {"--headless", "--keys-file", "@/no-keys"}, "no-keys"},
      {"unknown monitor", {"--headless", "--monitor", "blue"}, "blue"},
      {"monitor in American", {"--monitor=color", "--headless"}, "colour, green, amber or white"},
      {"monitor given twice", {"--headless", "--monitor", "green", "--monitor=amber"}, "--monitor"},
      {"monitor without a value", {"--headless", "--monitor"}, "--monitor"},
      {"unknown scaling", {"--headless", "--scaling", "integer"}, "smooth or sharp"},
      {"speak with a value", {"--headless", "--speak=yes"}, "--speak"},
      {"fullscreen with a value", {"--headless", "--fullscreen=yes"}, "--fullscreen"},
      {"scaling given twice", {"--scaling=sharp", "--headless", "--scaling=sharp"}, "--scaling"},
      {"watch without a window", {"--watch", "--headless"}, "--watch"},
      {"watch with a value", {"--headless", "--watch=yes"}, "--watch"},
  };
  for (const Refusal& refusal : refusals) {
    // A fresh folder per case, so a file one case wrongly writes cannot make a later case look as
    // if it wrote something.
    TempDir scratch;
    testing::WriteTestBook(scratch.Path());
    scratch.Write("a-file", "");
    scratch.Write("bad-keys", "a\r\n{Nope}\r\n");
    // Taken after every fixture file is written, so only files the run itself creates or removes
    // would differ.
    const auto before = Entries(scratch.Path());

    std::vector<std::string> args = refusal.args;
    for (auto& arg : args) {
      // Only a leading "@" is replaced: "@/nowhere" becomes the scratch path followed by
      // "/nowhere", and "@" alone becomes the scratch folder itself.
      if (arg.starts_with("@")) arg = scratch.Path().string() + arg.substr(1);
    }
    // Everything folio could write goes to the scratch folder.
    for (const char* option : {"--shots", "--events", "--printer"}) {
      // Outputs the case does not name are pointed into scratch, so anything written before
      // refusing shows in the Entries comparison.
      if (std::find(args.begin(), args.end(), option) == args.end()) {
        // option + 2 skips the two dashes, so "--shots" gets the path scratch/shots; inserting at
        // the front keeps the case's own last argument last, which "missing value at the end"
        // relies on.
        args.insert(args.begin(), {option, (scratch / (option + 2)).string()});
      }
    }
    // This default --book is what clashes with the plain "book" in the "--book and a plain book"
    // case.
    if (!refusal.own_book && std::find(args.begin(), args.end(), "--book") == args.end()) {
      args.insert(args.begin(), {"--book", scratch.Path().string()});
    }

    const auto result = RunFolio(args, scratch.Path());
    EXPECT_EQ(result.status, 64) << refusal.what;
    EXPECT_EQ(result.out, "") << refusal.what;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
        << refusal.what << ": " << result.err;
    EXPECT_NE(result.err.find(refusal.named), std::string::npos)
        << refusal.what << ": " << result.err;
    EXPECT_EQ(Entries(scratch.Path()), before) << refusal.what;
  }
}

// Events aimed at a folder, shots aimed at a regular file, and shots aimed below a regular file
// must each end with status 73 and one error line naming that path.
TEST(CommandLineTest, OutputsThatCannotBeCreatedEndTheRunBeforeItStarts) {
  TempDir scratch;
  testing::WriteTestBook(scratch.Path());
  scratch.Write("a-file", "");
  const std::vector<std::vector<std::string>> cases = {
      {"--events", scratch.Path().string()},
      {"--shots", (scratch / "a-file").string()},
      {"--shots", (scratch / "a-file" / "below").string()},
  };
  for (const auto& output : cases) {
    // {Right} gives the run something to do, so the refusal can only come from failing to create
    // the output.
    std::vector<std::string> args = {"--headless", "--book", scratch.Path().string(), "--keys",
                                     "{Right}"};
    args.insert(args.end(), output.begin(), output.end());
    const auto result = RunFolio(args, scratch.Path());
    EXPECT_EQ(result.status, 73) << output[1];
    EXPECT_EQ(result.out, "") << output[1];
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(output[1]), std::string::npos) << result.err;
  }
}

TEST(CommandLineTest, AWindowRunWithoutADisplaySaysHeadlessNeedsNone) {
  // Skipped when either display variable is set, since a window could then really open.
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
    GTEST_SKIP() << "a display is available";
  }
  TempDir book;
  testing::WriteTestBook(book.Path());
  const auto before = Entries(book.Path());
  const auto result = RunFolio({"--book", book.Path().string()}, book.Path());
  // Without --headless and without a display, status 69 and a one-line hint to use --headless,
  // with the book folder unchanged.
  EXPECT_EQ(result.status, 69);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
  EXPECT_EQ(Entries(book.Path()), before);
}

// Started where there is no book, a window would show its start screen;
// with no display for it, the one line says there is no book.
TEST(CommandLineTest, AWindowRunWithoutADisplayOrABookSaysThereIsNoBook) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
    GTEST_SKIP() << "a display is available";
  }
  TempDir folder;
  folder.Write("notes", "1\r\n");
  // No arguments and a folder holding only "notes", so no book is found there.
  const auto result = RunFolio({}, folder.Path());
  EXPECT_EQ(result.status, 66);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("folio: no book in ")) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  // Compared against exactly {"notes"}, so any file the run created would fail this.
  EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"notes"}));
}

}  // namespace
}  // namespace folio
