// folio check and folio new through the real binary: what they write, what
// they change on disk, and their exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_support.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::RunFolio;
using testing::TempDir;

using testing::TextLines;

// The names directly inside `dir`, without descending. Sorting makes two listings compare equal
// whatever order directory_iterator yields.
std::vector<std::string> Entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A book made by folio new in `dir`/b.
std::filesystem::path NewBook(const TempDir& dir) {
  // This is EXPECT and not ASSERT because gtest's ASSERT cannot be used in a function that returns
  // a value. A failed `folio new` is still recorded, and the path is returned anyway.
  const auto made = RunFolio({"new", (dir / "b").string()});
  EXPECT_EQ(made.status, 0) << made.err;
  return dir / "b";
}

TEST(CheckCommandTest, TheSampleBookPassesWithNoError) {
  // Status 0 alone would not show there was no error, so the text is also searched for ": error:
  // "; warnings may still be listed.
  const auto result = RunFolio({"check", FOLIO_SOURCE_DIR "/book"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.out.find(": error: "), std::string::npos) << result.out;
}

TEST(CheckCommandTest, ANewBookPassesWithNothingToSay) {
  TempDir dir;
  const auto book = NewBook(dir);
  // The 82 files of a new book, the same count the skeleton has.
  EXPECT_EQ(Entries(book).size(), 82u);
  const auto result = RunFolio({"check", book.string()});
  EXPECT_EQ(result.status, 0) << result.out;
  // Nothing is written to out when there is nothing to say; the summary does not go there.
  EXPECT_EQ(result.out, "");
  // ...and the viewer shows its pages without a run-time error.
  const auto shown = RunFolio({"--headless", book.string(), "--keys", "nnnng14{Enter}{Esc}q"});
  EXPECT_EQ(shown.status, 0) << shown.out << shown.err;
}

TEST(CheckCommandTest, MistakesAreReportedCompilerStyleWithStatusOne) {
  TempDir dir;
  const auto book = NewBook(dir);
  // The blank after "40" is an error, so the status must be 1.
  testing::WriteFileBytes(book / "3", "* page 3\r\ncircle 320/100/40 \r\n");
  // The second argument is the folder folio runs in. "check" with no book checks that folder, so
  // the finding names "3" with no folder before it.
  const auto result = RunFolio({"check"}, book);
  EXPECT_EQ(result.status, 1);
  // The message line, the source line, then a caret line of 17 blanks, which puts "^" under the
  // 18th character, the trailing blank.
  EXPECT_EQ(result.out,
            "3:2:18: error: \"40 \": a blank after the number makes the field read as 0\n"
            "circle 320/100/40 \n"
            "                 ^\n");
  // The counts go to err, which keeps out to the findings only.
  EXPECT_NE(result.err.find("1 error, 0 warnings, 0 notes"), std::string::npos) << result.err;
}

TEST(CheckCommandTest, WarningsAloneLeaveTheStatusAtZero) {
  TempDir dir;
  const auto book = NewBook(dir);
  testing::WriteFileBytes(book / "3", "delay 40000\r\n");
  // The book is named with --book here. The finding then carries the full path, so only its end is
  // searched for. Column 7 is the first digit after "delay ".
  const auto result = RunFolio({"check", "--book", book.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("/3:1:7: warning: a pause of 40000 ms"), std::string::npos)
      << result.out;
}

TEST(CheckCommandTest, JsonGivesOneObjectAFinding) {
  TempDir dir;
  const auto book = NewBook(dir);
  testing::WriteFileBytes(book / "3", "circle 320/100/40 \r\ntext 24/16\r\na\tb\r\n~\r\n");
  std::filesystem::remove(book / "7");
  const auto result = RunFolio({"check", "--format", "json", book.string()});
  EXPECT_EQ(result.status, 1);
  // In the JSON form nothing goes to err, not even the counts.
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = TextLines(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;  // page 7, its index entry, two on page 3
  std::vector<std::string> places;
  for (const std::string& line : lines) {
    const nlohmann::json json = nlohmann::json::parse(line);
    // Drops the book's path and the "/" after it, leaving the name inside the book.
    places.push_back(json.at("file").get<std::string>().substr(book.string().size() + 1) + ":" +
                     std::to_string(json.at("line").get<int>()) + ":" +
                     std::to_string(json.at("column").get<int>()) + ":" +
                     json.at("severity").get<std::string>());
    EXPECT_FALSE(json.at("message").get<std::string>().empty());
  }
  // Comparing the whole vector pins down both the four places and the order folio writes them in.
  EXPECT_EQ(places, (std::vector<std::string>{"7:1:1:error", "3:1:18:error", "3:3:2:warning",
                                              "goto:9:2:error"}));
}

TEST(CheckCommandTest, FixRewritesOnlyLineEndsAndNamesTheFiles) {
  TempDir dir;
  const auto book = NewBook(dir);
  // LF line ends, with byte 0x82 in the text, which --fix must keep as it is.
  const std::string lf = "* written on Linux\ntext 24/16\nCaf\x82\n~\n";
  // CR LF and LF mixed before a Ctrl-Z, with one more LF after it.
  const std::string mixed = "* mixed\r\ntext 24/16\nend\r\n~\r\n\x1a\n";
  testing::WriteFileBytes(book / "4", lf);
  namespace fs = std::filesystem;
  // Permissions other than the usual ones, so the check further on shows the rewrite keeps them.
  const auto author_only = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(book / "4", author_only);
  testing::WriteFileBytes(book / "HELP", mixed);
  // With "help" gone, "HELP" is the help file, so the book still passes once its line ends are
  // fixed.
  std::filesystem::remove(book / "help");
  // A name that is not a book file, which --fix must leave alone.
  testing::WriteFileBytes(book / "notes.txt", "not a book file\n");
  // Page 5 already has CR LF ends; its bytes are kept to show it is not rewritten.
  const std::string untouched = testing::ReadFileBytes(book / "5");

  const auto fixed = RunFolio({"check", "--fix", book.string()});
  // Once the line ends are fixed, nothing is left that is an error, so the status is 0.
  EXPECT_EQ(fixed.status, 0) << fixed.out << fixed.err;
  EXPECT_EQ(fixed.out, "");
  EXPECT_NE(fixed.err.find("/4: line ends rewritten as CR LF"), std::string::npos) << fixed.err;
  EXPECT_NE(fixed.err.find("/HELP: line ends rewritten as CR LF"), std::string::npos) << fixed.err;
  // Exactly three lines on err: one for each rewritten file and one more.
  EXPECT_EQ(std::count(fixed.err.begin(), fixed.err.end(), '\n'), 3) << fixed.err;

  // Every LF has become CR LF, and byte 0x82 is unchanged.
  EXPECT_EQ(testing::ReadFileBytes(book / "4"),
            "* written on Linux\r\ntext 24/16\r\nCaf\x82\r\n~\r\n");
  EXPECT_EQ(fs::status(book / "4").permissions(), author_only);
  // After the Ctrl-Z nothing is read, and nothing is changed.
  EXPECT_EQ(testing::ReadFileBytes(book / "HELP"), "* mixed\r\ntext 24/16\r\nend\r\n~\r\n\x1a\n");
  // notes.txt keeps its LF ends.
  EXPECT_EQ(testing::ReadFileBytes(book / "notes.txt"), "not a book file\n");
  EXPECT_EQ(testing::ReadFileBytes(book / "5"), untouched);
  // The files were replaced whole: no temporary is left beside them.
  EXPECT_EQ(Entries(book).size(), 83u);

  // A second run finds nothing to rewrite, so --fix changes a fixed book no further.
  const auto again = RunFolio({"check", "--fix", book.string()});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.err.find("rewritten"), std::string::npos) << again.err;
}

TEST(CheckCommandTest, WithoutFixLfFilesAreAnError) {
  TempDir dir;
  const auto book = NewBook(dir);
  // Without --fix, page 4's LF ends stay an error.
  testing::WriteFileBytes(book / "4", "* a\n* b\n");
  const auto result = RunFolio({"check", book.string()});
  EXPECT_EQ(result.status, 1);
  // Column 4 is the first LF, just after "* a".
  EXPECT_NE(result.out.find("/4:1:4: error: the lines end with LF alone"), std::string::npos)
      << result.out;
  // Plain check only reads and never rewrites.
  EXPECT_EQ(testing::ReadFileBytes(book / "4"), "* a\n* b\n");
}

// `what` names the case in failure messages; `named` is words the single line on err must hold.
struct StatusCase {
  const char* what;
  std::vector<std::string> args;  // "@" is the scratch folder, "#" a new book in it
  int status;
  const char* named;
};

TEST(CheckCommandTest, RefusalsHaveTheirStatus) {
  // Status 66 is for a folder that holds no book; every other refusal here gives 64.
  const std::vector<StatusCase> cases = {
      {"not a book", {"check", "@"}, 66, "no book in"},
      {"no such folder", {"check", "@/nothing"}, 64, "not a readable folder"},
      {"a viewer option",
       {"check", "--keys", "q", "#"},
       64,
       "--keys is not an option of folio check"},
      {"an unknown format", {"check", "--format", "xml", "#"}, 64, "--format takes text or json"},
      {"--fix without check", {"--fix", "#"}, 64, "--fix goes with folio check"},
      {"two books", {"check", "#", "#"}, 64, "unexpected argument"},
      {"new without a folder", {"new"}, 64, "folio new needs the folder"},
      {"new over a book", {"new", "#"}, 64, "not an empty folder"},
  };
  // Each case gets a fresh scratch folder and book, so what one case does cannot reach the next.
  for (const StatusCase& c : cases) {
    TempDir dir;
    const auto book = NewBook(dir);
    // The listing is compared after the run to show a refusal changes nothing in the book.
    const std::vector<std::string> before = Entries(book);
    std::vector<std::string> args;
    for (const std::string& arg : c.args) {
      // "@" becomes the scratch folder's "empty" folder and the rest is kept, so "@/nothing" names
      // a folder that is never made. The "empty" folder itself is made before the run.
      if (arg.starts_with("@")) {
        args.push_back((dir / "empty").string() + arg.substr(1));
        std::filesystem::create_directories(dir / "empty");
      } else {
        // "#" becomes the book's path, so {"check", "#", "#"} names the same book twice.
        args.push_back(arg == "#" ? book.string() : arg);
      }
    }
    const auto result = RunFolio(args);
    EXPECT_EQ(result.status, c.status) << c.what << ": " << result.err;
    EXPECT_NE(result.err.find(c.named), std::string::npos) << c.what << ": " << result.err;
    // A refusal is one line on err, and nothing goes to out.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_EQ(Entries(book), before) << c.what;
  }
}

TEST(CheckCommandTest, AnEmptyFolderTakesANewBook) {
  TempDir dir;
  // The folder exists but holds nothing, which `folio new` accepts.
  std::filesystem::create_directories(dir / "b");
  // Run in `dir` with the relative name "b".
  const auto made = RunFolio({"new", "b"}, dir.Path());
  EXPECT_EQ(made.status, 0) << made.err;
  // out tells how to check the book, using the name as it was given.
  EXPECT_NE(made.out.find("folio check b"), std::string::npos) << made.out;
  // Page 77 is one of the files written, which shows the book was written into the existing
  // folder.
  EXPECT_TRUE(std::filesystem::exists(dir / "b" / "77"));
}

// The first plain argument is a command word before it is a book; a book
// folder that has such a name is reached by a path.
TEST(CheckCommandTest, CommandWordsComeBeforeBooks) {
  TempDir dir;
  // A book folder whose name is the word "check".
  ASSERT_EQ(RunFolio({"new", "check"}, dir.Path()).status, 0);
  // The first "check" is the command; the second is the book.
  const auto checked = RunFolio({"check", "check"}, dir.Path());
  EXPECT_EQ(checked.status, 0) << checked.err;
  // The summary on err names the book with a "/" after it.
  EXPECT_NE(checked.err.find("no mistakes found in check/"), std::string::npos) << checked.err;
  // "./check" is a path, not a command word, so the viewer opens this book.
  const auto viewed = RunFolio({"--headless", "./check", "--keys", "q"}, dir.Path());
  EXPECT_EQ(viewed.status, 0) << viewed.err;
  // After render's word, "check" is the book.
  const auto rendered = RunFolio({"render", "check", "--out", "pictures", "0"}, dir.Path());
  EXPECT_EQ(rendered.status, 0) << rendered.err;
  EXPECT_TRUE(dir.Exists("pictures/0.png"));
}

TEST(CheckCommandTest, HelpNamesTheCommands) {
  // --help writes to out; each word must appear somewhere in it.
  const auto result = RunFolio({"--help"});
  for (const char* word : {"folio check", "--format json", "--fix", "folio new DIR"})
    EXPECT_NE(result.out.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace folio

namespace folio {
namespace {

// The help page of a new book names the keys as the viewer has them: Down
// and Up page on and back (and Right and Left only move the highlight),
// each shown page being the one `folio render` paints.
TEST(NewBookTest, ItsHelpNamesTheKeysThatPage) {
  TempDir dir;
  const auto book = NewBook(dir);
  const std::string help = testing::ReadFileBytes(book / "help");
  // The help text must pair N with Down and B with Up as its spacing stands.
  EXPECT_NE(help.find("N, Down    next page"), std::string::npos) << help;
  EXPECT_NE(help.find("B, Up     page before"), std::string::npos) << help;
  // Right must not be listed as paging.
  EXPECT_EQ(help.find("Right   next page"), std::string::npos) << help;

  // --shots writes one numbered picture as each key is read and final.png at the end.
  const auto run = RunFolio({"--headless", book.string(), "--keys", "{Right}{Down}{Down}{Up}x",
                             "--shots", (dir / "shots").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Pages 1 and 2 as `folio render` paints them, to compare against the viewer's shots.
  const auto rendered = RunFolio({"render", book.string(), "--out", (dir / "r").string(), "1", "2"});
  ASSERT_EQ(rendered.status, 0) << rendered.err;
  // Shot k is the screen as key k is read: after Right, Down, Down, Up.
  const testing::PngShot after_down = testing::ReadPngShot(dir / "shots" / "0003.png");
  const testing::PngShot after_two = testing::ReadPngShot(dir / "shots" / "0004.png");
  const testing::PngShot after_up = testing::ReadPngShot(dir / "shots" / "final.png");
  const testing::PngShot page_1 = testing::ReadPngShot(dir / "r" / "1.png");
  const testing::PngShot page_2 = testing::ReadPngShot(dir / "r" / "2.png");
  // The highlight Right moved stays on the bar: compare above it.
  const auto AboveTheBar = [](const testing::PngShot& shot) {
    // The first 187 rows of palette indices, `width` bytes to a row.
    return std::vector<uint8_t>(shot.index.begin(), shot.index.begin() + 187 * shot.width);
  };
  // Both Down presses and the Up must each show exactly the page render paints.
  EXPECT_EQ(AboveTheBar(after_down), AboveTheBar(page_1));
  EXPECT_EQ(AboveTheBar(after_two), AboveTheBar(page_2));
  EXPECT_EQ(AboveTheBar(after_up), AboveTheBar(page_1));
}

// Each row of a new book's charts says which row it is.
TEST(NewBookTest, ItsChartRowsDiffer) {
  TempDir dir;
  const auto book = NewBook(dir);
  // Both charts of a new book.
  for (const char* chart : {"parts", "spokes"}) {
    std::vector<std::string> items;
    for (const std::string& line : TextLines(testing::ReadFileBytes(book / chart))) {
      // A row counts as an item row only when it holds both "Item " and "...".
      if (line.find("Item ") != std::string::npos && line.find("...") != std::string::npos)
        items.push_back(line);
    }
    // Eighteen item rows in each chart.
    ASSERT_EQ(items.size(), 18u) << chart;
    // After sorting, equal rows sit side by side, so adjacent_find returning end means all
    // eighteen differ.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end()) << chart;
  }
}

}  // namespace
}  // namespace folio
