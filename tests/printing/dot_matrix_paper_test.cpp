// Where the dot-matrix printer puts what it is sent: a table of byte
// streams and the runs of characters they leave on each page.

#include "printing/dot_matrix_paper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/folio_test_support.h"

namespace folio {

// Runs as gtest shows them when a case fails.
void PrintTo(const PrintedRun& run, std::ostream* out) {
  *out << "{line " << run.line << ", x " << run.x << ", " << run.pitch << " cpi, \"" << run.text
       << "\"}";
}
// Prints every run on the page in order after the word "page", so a failing comparison shows where
// the runs differ.
void PrintTo(const PrintedPage& page, std::ostream* out) {
  *out << "page";
  for (const PrintedRun& run : page.runs) {
    *out << " ";
    PrintTo(run, out);
  }
}

namespace {

using namespace std::string_literals;
using Pages = std::vector<PrintedPage>;

// Turns a character column into the dot position x, so for example column 8 becomes 8 *
// CharacterWidth(kPicaPitch) dots.
PrintedRun Pica(int line, int column, std::string text) {
  return {line, column * CharacterWidth(kPicaPitch), kPicaPitch, std::move(text)};
}

// Same as Pica, but with the elite character width and pitch.
PrintedRun Elite(int line, int column, std::string text) {
  return {line, column * CharacterWidth(kElitePitch), kElitePitch, std::move(text)};
}

std::string Repeat(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// "x" on each of `count` lines, CR LF after each.
std::string Lines(int count) { return Repeat("x\r\n", count); }

// Builds one page with a pica "x" at column 0 on each line from first to first + count - 1.
Pages LinesOfX(int first, int count) {
  PrintedPage page;
  for (int line = first; line < first + count; ++line) page.runs.push_back(Pica(line, 0, "x"));
  return {page};
}

// name labels the case, bytes is what the printer receives, and pages is the expected layout,
// where an empty list means no page at all.
struct PaperCase {
  const char* name;
  std::string bytes;
  Pages pages;
};

const PaperCase kPaperCases[] = {
    {"NothingPrintedIsNoPage", "\x1bM\r\n\n\x1b@", {}},
    {"PlainLine", "AB", {{{Pica(0, 0, "AB")}}}},
    {"CrLfGoesToTheNextLine", "A\r\nB", {{{Pica(0, 0, "A"), Pica(1, 0, "B")}}}},
    // On an ESC/P printer LF also returns the head.
    {"LineFeedReturnsTheHead", "AB\nC", {{{Pica(0, 0, "AB"), Pica(1, 0, "C")}}}},
    {"CarriageReturnPrintsOver", "AB\rC", {{{Pica(0, 0, "AB"), Pica(0, 0, "C")}}}},
    {"LeadingBlanksOnlyMoveTheHead", "  A", {{{Pica(0, 2, "A")}}}},
    {"BlanksInsideJoinTheRun", "A  B ", {{{Pica(0, 0, "A  B ")}}}},
    {"EscMIsElite",
     "\x1bM"
     "AB",
     {{{Elite(0, 0, "AB")}}}},
    {"EscAtIsPicaAgainWhereTheHeadIs",
     "\x1bM"
     "AB\x1b@"
     "C",
     {{{Elite(0, 0, "AB"), {0, 2 * CharacterWidth(kElitePitch), kPicaPitch, "C"}}}}},
    {"EscPIsPica",
     "\x1bM\x1bP"
     "A",
     {{{Pica(0, 0, "A")}}}},
    {"TheChartsFrame", "\x1bM\r\nrow\r\n\x1b@\r\n", {{{Elite(1, 0, "row")}}}},
    {"FormFeedStartsTheNextPage",
     "A\x0c"
     "B",
     {{{Pica(0, 0, "A")}}, {{Pica(0, 0, "B")}}}},
    {"FormFeedReturnsTheHead",
     "AB\x0c"
     "C",
     {{{Pica(0, 0, "AB")}}, {{Pica(0, 0, "C")}}}},
    {"TwoFormFeedsLeaveABlankPage",
     "A\x0c\x0c"
     "B",
     {{{Pica(0, 0, "A")}}, {}, {{Pica(0, 0, "B")}}}},
    {"BlankPaperAfterTheLastInkIsTornOff", "A\x0c\x0c\r\n", {{{Pica(0, 0, "A")}}}},
    {"SixtySixLinesFillOnePage", Lines(66), LinesOfX(0, 66)},
    {"LineSixtySevenStartsAPage", Lines(66) + "y", {LinesOfX(0, 66)[0], {{Pica(0, 0, "y")}}}},
    // The line buffer is full: the printer prints it and carries on below.
    {"ThePicaLineWrapsAfterEighty",
     std::string(81, 'x'),
     {{{Pica(0, 0, std::string(80, 'x')), Pica(1, 0, "x")}}}},
    {"TheEliteLineWrapsAfterNinetySix",
     "\x1bM" + std::string(97, 'x'),
     {{{Elite(0, 0, std::string(96, 'x')), Elite(1, 0, "x")}}}},
    {"WrappingOnTheLastLineTurnsThePage",
     Repeat("\r\n", 65) + std::string(81, 'x'),
     {{{Pica(65, 0, std::string(80, 'x'))}}, {{Pica(0, 0, "x")}}}},
    {"TabsEveryEightCharacters",
     "A\tB\tC",
     {{{Pica(0, 0, "A"), Pica(0, 8, "B"), Pica(0, 16, "C")}}}},
    {"TabToTheLastStopWraps", std::string(75, ' ') + "\tA", {{{Pica(1, 0, "A")}}}},
    {"BackspaceStepsBack", "AB\bC", {{{Pica(0, 0, "AB"), Pica(0, 1, "C")}}}},
    {"BackspaceStopsAtTheMargin", "\bA", {{{Pica(0, 0, "A")}}}},
    {"VerticalTabIsALineFeed", "A\vB", {{{Pica(0, 0, "A"), Pica(1, 0, "B")}}}},
    {"OtherControlCodesPrintNothing",
     std::string("\0\a\x0e\x0f\x12\x14\x18\x7f", 8) + "A",
     {{{Pica(0, 0, "A")}}}},
    {"TheUpperHalfOfTheCodePagePrints", "\xb3\xc4\xdb\xff", {{{Pica(0, 0, "\xb3\xc4\xdb\xff")}}}},
    {"UnknownCommandsPrintNoParameters",
     "\x1bW\x01"
     "A\x1b-\x01"
     "B\x1bx\x01"
     "C\x1bz"
     "D",
     {{{Pica(0, 0, "ABCD")}}}},
    {"AbsolutePositionIsInSixtieths",
     "\x1b$\x0a\x00"s
     "A",
     {{{{0, 20, kPicaPitch, "A"}}}}},
    {"BitImageDataIsNotPrintedButTakesItsPlace",
     "\x1bK\x06\x00"s
     "ABCDEF"
     "G",
     {{{Pica(0, 1, "G")}}}},
    {"DoubleDensityImage", "\x1bL\x0c\x00"s + std::string(12, 'Z') + "G", {{{Pica(0, 1, "G")}}}},
    {"SelectableDensityImageThreeBytesAColumn",
     "\x1b*\x21\x0c\x00"s + std::string(36, 'Z') + "G",
     {{{Pica(0, 1, "G")}}}},
    {"ExtendedCommandSkipsItsLength",
     "\x1b(U\x01\x00\x0a"s
     "A",
     {{{Pica(0, 0, "A")}}}},
    {"TabStopListEndsWithNul",
     "\x1b"
     "D\x08\x10\x18\x00"s
     "A",
     {{{Pica(0, 0, "A")}}}},
    {"PageLengthInInchesTakesTwoBytes",
     "\x1b"
     "C\x00\x0b"s
     "A\x1b"
     "C\x42"
     "B",
     {{{Pica(0, 0, "AB")}}}},
    {"UserCharactersSkipTwelveBytesEach",
     "\x1b&\x00\x41\x42"s + std::string(24, 'Z') + "A",
     {{{Pica(0, 0, "A")}}}},
};

// Each PaperCase is one instance of the test below.
class DotMatrixPaperTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(DotMatrixPaperTest, LaysTheBytesOutAsAPrinterDoes) {
  const PaperCase& c = GetParam();
  DotMatrixPaper paper;
  paper.Feed(c.bytes);
  EXPECT_EQ(paper.Pages(), c.pages);
  // None of the table cases feeds enough sheets to empty the box.
  EXPECT_FALSE(paper.OutOfPaper());

  // The same bytes one at a time: a sequence split between writes acts the same.
  DotMatrixPaper bytewise;
  // Feeding one byte at a time splits every escape sequence and its parameters across calls, so
  // the parser must keep its place between Feed calls.
  for (const char byte : c.bytes) bytewise.Feed(std::string_view(&byte, 1));
  EXPECT_EQ(bytewise.Pages(), c.pages);
}

INSTANTIATE_TEST_SUITE_P(Bytes, DotMatrixPaperTest, ::testing::ValuesIn(kPaperCases),
                         testing::NameField());

TEST(DotMatrixPaperBoxTest, FeedingPastTheLastSheetRunsOutOfPaper) {
  DotMatrixPaper paper;
  // "A", then kSheetsInBox - 1 form feeds, then "B" uses exactly kSheetsInBox pages, with B on the
  // last one.
  paper.Feed("A" + std::string(kSheetsInBox - 1, '\x0c') + "B");
  EXPECT_FALSE(paper.OutOfPaper());
  EXPECT_EQ(paper.Pages().size(), static_cast<std::size_t>(kSheetsInBox));
  paper.Feed(
      "\x0c"
      "C");
  // One more form feed needs a sheet the box does not have, so the paper runs out, the page count
  // stays the same, and "C" is not printed anywhere.
  EXPECT_TRUE(paper.OutOfPaper());
  EXPECT_EQ(paper.Pages().size(), static_cast<std::size_t>(kSheetsInBox));
  EXPECT_EQ(paper.Pages().back().runs, std::vector<PrintedRun>{Pica(0, 0, "B")});
}

TEST(DotMatrixPaperPitchTest, CharacterWidths) {
  // Both pitches fill the same line width, which matches the table's wraps after 80 pica and 96
  // elite characters.
  EXPECT_EQ(CharacterWidth(kPicaPitch) * 80, kLineWidthDots);
  EXPECT_EQ(CharacterWidth(kElitePitch) * 96, kLineWidthDots);
}

}  // namespace
}  // namespace folio
