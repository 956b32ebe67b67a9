// Each mistake folio check knows, in one small file, found at its place; a
// case with line 0 is a file in which nothing at all may be found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/book_check.h"
#include "check/check_support.h"

namespace folio {
namespace {

using testing::ExpectedFinding;
using testing::HasFinding;
using testing::Listed;

// Short names keep the table rows below on few lines.
constexpr Severity E = Severity::kError;
constexpr Severity W = Severity::kWarning;
constexpr Severity N = Severity::kNote;

// `kind` decides which rules apply; for example, a help file has no menu bar. When `line` is 0, no
// finding may appear, and `column`, `severity` and `words` are not read.
struct FileCase {
  const char* name;
  BookFileKind kind;
  std::string bytes;  // the file, byte for byte
  int line;
  int column;
  Severity severity;
  const char* words;
};

using testing::Crlf;
using testing::LinesOf;

constexpr BookFileKind kPage = BookFileKind::kPage;
constexpr BookFileKind kChart = BookFileKind::kChart;

// Columns count from 1, one byte each. In "re 10/20/30/40" the numbers begin at column 4. "re"
// reads from column 11, though, which finds "0/40": fields 0 and 40, with the two missing ones 0.
// The finding quotes exactly that. In the same way, "*" plus 85 "x" is 86 characters, flagged at
// column 81, the first past 80.
const std::vector<FileCase> kCases = {
    // Bytes and line ends.
    {"LfLineEnds", kPage, "* a\n* b\n", 1, 4, E,
     "LF alone: folio reads the whole file as one line"},
    {"MixedLineEnds", kPage, "* a\r\n* b\n* c\r\n", 2, 4, E, "ends with LF alone, the others"},
    {"CtrlZBeforeTheEnd", kPage, "* a\r\n\x1a* more\r\n", 2, 1, E, "Ctrl-Z ends the file here"},
    {"Tab", kPage, Crlf({"text 24/16", "a\tb", "~"}), 2, 2, W, "a tab shows as"},
    {"ControlByte", kPage, Crlf({"* a\x01"}), 1, 4, W, "control byte 1"},
    {"Utf8Punctuation", kPage, Crlf({"* it\xE2\x80\x99s"}), 1, 5, W, "UTF-8 for U+2019"},
    {"LineOver80", kPage, Crlf({"*" + std::string(85, 'x')}), 1, 81, W, "86 characters long"},
    // Number fields.
    {"NumbersBeforeTheColumn", kPage, Crlf({"re 10/20/30/40"}), 1, 4, E,
     "begin at column 4, but \"re\" reads them from column 11: they read as 0, 40, 0, 0"},
    {"NumberOneColumnEarly", kPage, Crlf({"circl 320/100/40"}), 1, 7, E, "from column 8"},
    {"DigitsCutByTheWindow", kPage, Crlf({"circle 320/100/123456"}), 1, 21, E,
     "only the first five characters of a field count: \"123456\" reads as 12345"},
    {"NumberPastTheWindow", kPage, Crlf({"flood       320/100"}), 1, 13, E,
     "past the five characters a field counts"},
    {"TrailingBlankReadsAsZero", kPage, Crlf({"circle 320/100/40 "}), 1, 18, E,
     "a blank after the number makes the field read as 0"},
    {"LetterReadsAsZero", kPage, Crlf({"flood 32O/100"}), 1, 9, E, "\"O\" is not part of a number"},
    {"BlankAfterSlashIsFine", kPage,
     Crlf({"rectangle 10/10/50/50", "choose fill  1", "flood 20/ 30"}), 0, 0, E, ""},
    {"NumbersAfterTheLastField", kPage, Crlf({"choose fill  1", "flood 20/50/60"}), 2, 13, W,
     "reads only 2 numbers"},
    {"OffTheScreen", kPage, Crlf({"rectangle 10/20/700/40"}), 1, 17, W, "x 700 is off the screen"},
    {"MissingNumbers", kPage, Crlf({"rectangle 10/20/30"}), 1, 19, W, "the missing one reads as 0"},
    {"EmptyField", kPage, Crlf({"rectangle 10//30/40"}), 1, 14, W, "an empty field reads as 0"},
    {"BlockLineNumbers", kPage, Crlf({"lines", "10/20/30/40 ", ""}), 2, 12, E, "blank after"},
    // Codes.
    {"CodeInTheWrongCase", kPage, Crlf({"Re        10/20/30/40"}), 1, 1, W, "did you mean \"re\"?"},
    {"MistypedCode", kPage, Crlf({"rw        10/20/30/40"}), 1, 1, W, "did you mean \"re\"?"},
    {"FillMeansFl", kPage, Crlf({"choose fill  1", "fill  320/100"}), 2, 1, W,
     "did you mean \"fl\"?"},
    {"StyleWithABlank", kPage, Crlf({"style3 "}), 1, 1, W, "exactly \"style1\" or \"style3\""},
    {"IndentedCommand", kPage, Crlf({"  rectangle 10/20/30/40"}), 1, 1, W,
     "must begin in column 1"},
    // Blocks.
    {"BlanksDoNotEndABlock", kPage, Crlf({"lines", "10/20/30/40", "   ", ""}), 3, 1, E,
     "a line of blanks does not end the \"li\" block begun at line 1"},
    {"BlockRunsToTheEnd", kPage, Crlf({"lines", "10/20/30/40"}), 1, 1, N, "runs to the end"},
    {"CommandInsideABlock", kPage, Crlf({"lines", "10/20/30/40", "rectangle 10/20/30/40"}), 3, 1, E,
     "read as numbers of the \"li\" block begun at line 1, not as a command"},
    {"TextBlockNeverClosed", kPage, Crlf({"text 24/16", "hello", "rectangle 10/20/30/40"}), 3, 1, E,
     "never closed with \"~\""},
    {"TextBlockWithoutTilde", kPage, Crlf({"text 24/16", "hello"}), 1, 1, W, "has no \"~\""},
    {"TildeMissingBeforeNextBlock", kPage,
     Crlf({"text 24/16", "hello", "text 24/40", "world", "~"}), 3, 1, W,
     "is the \"~\" of the text block begun at line 1 missing?"},
    {"TildeWithATrailingBlank", kPage,
     Crlf({"text 24/16", "hello", "~ ", "circle 320/100/40", "~"}), 3, 2, W,
     "this \"~\" has a blank after it, so it does not end the text block begun at line 1"},
    {"EmptyPage", kPage, "\r\n", 1, 1, W, "the file is empty"},
    {"EmptyChart", kChart, "", 1, 1, W, "the chart is empty"},
    // Where things are drawn.
    {"TextPastTheRightEdge", kPage, Crlf({"text 600/16", "abcdef", "~"}), 2, 5, W,
     "runs past the right edge"},
    {"TextRowOffTheScreen", kPage, Crlf({"text 24/300", "row", "~"}), 2, 1, W,
     "this row of text is drawn at y 300, off the screen"},
    {"TextLeftOfTheScreen", kPage, Crlf({"text -20/16", "left", "~"}), 2, 1, W,
     "this character is drawn at x -20, left of the screen"},
    {"CommandInsideAClosedTextBlock", kPage, Crlf({"text 24/16", "circle 320/100/40", "~"}), 2, 1,
     N, "drawn as text, not carried out: is the \"~\" of the text block begun at line 1 missing?"},
    {"TextUnderTheMenuBar", kPage, Crlf({"text 24/183", "footer", "~"}), 2, 1, W,
     "under the menu bar"},
    {"HelpHasNoMenuBar", BookFileKind::kHelp, Crlf({"text 24/183", "footer", "~"}), 0, 0, W, ""},
    {"ShapeUnderTheMenuBar", kPage, Crlf({"rectangle 10/150/100/190"}), 1, 11, W,
     "under the menu bar"},
    {"FloodOverHalfTheScreen", kPage, Crlf({"choose fill  1", "flood 320/100"}), 2, 7, W,
     "would paint 100 % of the screen"},
    {"FloodUnderTheMenuBar", kPage,
     Crlf({"lines", "0/100/639/100", "", "choose fill  1", "flood 320/150"}), 5, 7, W,
     "reaches under the menu bar"},
    {"FloodFromADrawnPixel", kPage,
     Crlf({"rectangle 10/10/50/50", "choose fill  1", "flood 10/10"}), 3, 7, W, "paints nothing"},
    {"FloodWithoutPattern", kPage, Crlf({"rectangle 10/10/50/50", "flood 20/20"}), 2, 1, W,
     "no \"ch\" on this page"},
    {"PatternThatDoesNotExist", kPage, Crlf({"choose fill  12"}), 1, 14, W, "does not exist"},
    {"BigTextPastTheEdge", kPage, Crlf({"bi 5L 600/50", "Wide title"}), 1, 7, W,
     "past the edge of the screen"},
    {"TitleOnTheBiLine", kPage, Crlf({"bi 2C 320/20 Index", "lines", "40/32/600/32", ""}), 2, 1, E,
     "the big text goes on the line after \"bi\""},
    {"BiWithoutItsText", kPage, "bi 2C 320/20", 1, 1, E, "needs the line after it"},
    {"BiSizeNotTwoOrFive", kPage, Crlf({"bi 3C 320/20", "Title"}), 1, 4, W, "neither 2 nor 5"},
    {"BiAlignmentNotCLR", kPage, Crlf({"bi 2X 320/20", "Title"}), 1, 5, W, "is not C, L or R"},
    {"BiTextThatLooksLikeACommand", kPage, Crlf({"bi 2C 320/40", "circle 320/100/40"}), 2, 1, W,
     "this line is the text of the \"bi\" on line 1, so it is drawn, not carried out"},
    {"MoreCommandsThanArePainted", kPage, LinesOf(5001, "circle 320/100/40"), 5001, 8, N,
     "not painted in memory from here on"},
    // Sound, pauses, boxes.
    {"SilentTone", kPage, Crlf({"sound", "10/100", ""}), 2, 1, W, "10 Hz changes nothing"},
    {"InaudibleTone", kPage, Crlf({"sound", "30000/100", ""}), 2, 1, W, "too high to be heard"},
    {"LongTone", kPage, Crlf({"sound", "440/20000", ""}), 2, 1, W, "longer than 10 s"},
    {"LongPause", kPage, Crlf({"delay 40000"}), 1, 7, W, "40000 ms (40.0 s) is longer than 10 s"},
    {"ClearBeforeRemember", kPage, Crlf({"KY"}), 1, 1, W, "no \"KB\" on this page"},
    {"ClearReadsNoNumbers", kPage, Crlf({"KB 10/10/50/50", "KY 10/10/50/50"}), 0, 0, E, ""},
    {"CopyCornersReversed", kPage, Crlf({"KC 50/50/10/10/100/100"}), 1, 4, W, "wrong way round"},
    {"CopyPastTheRightEdge", kPage, Crlf({"KC 10/10/50/50/620/100"}), 1, 4, W,
     "nothing of it is put down"},
    // Charts.
    {"ChartOver60Lines", kChart, LinesOf(62, "row"), 61, 1, W, "this one and the 1 after it"},
    {"ChartLineOver80", kChart, Crlf({std::string(85, 'x')}), 1, 81, W, "characters long"},
};

// Each instance gets one FileCase from GetParam; the fixture holds nothing.
class FileFindings : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileFindings, AreFoundAtTheirPlace) {
  const FileCase& c = GetParam();
  // One file on its own under the name "f", with no book around it, so only that file's own rules
  // are applied.
  const Findings findings = CheckBookFile("f", c.kind, c.bytes);
  if (c.line == 0) {
    EXPECT_TRUE(findings.empty()) << Listed(findings);
    return;
  }
  // The words are matched as a substring; a failure message shows what was wanted beside every
  // finding there was.
  EXPECT_TRUE(HasFinding(findings, ExpectedFinding{"f", c.line, c.column, c.severity, c.words}))
      << "expected f:" << c.line << ":" << c.column << ": " << SeverityName(c.severity) << ": ..."
      << c.words << "...\ngot:\n"
      << Listed(findings);
}

// Each instance takes its case's name, so the names must be unique.
INSTANTIATE_TEST_SUITE_P(Check, FileFindings, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The findings point at lines of the file as an editor shows them and carry
// those lines.
TEST(FileFindingsTest, CarryTheLineTheyPointAt) {
  const Findings findings = CheckBookFile("f", kPage, Crlf({"* ok", "circle 320/100/40 "}));
  ASSERT_EQ(findings.size(), 1u) << Listed(findings);
  // The source line is kept without its CR LF but with the trailing blank.
  EXPECT_EQ(findings[0].source_line, "circle 320/100/40 ");
}

// A file with LF line ends is read as once fixed, so its other mistakes are
// found at the lines an editor shows.
TEST(FileFindingsTest, LfFilesAreCheckedAsFixed) {
  const Findings findings = CheckBookFile("f", kPage, "* a\ncircle 320/100/40 \n");
  EXPECT_TRUE(HasFinding(findings, {"f", 2, 18, E, "blank after"})) << Listed(findings);
}

TEST(FileFindingsTest, ComeInTheOrderOfTheFile) {
  const Findings findings = CheckBookFile("f", kPage, Crlf({"circle 320/100/40 ", "a\tb"}));
  ASSERT_EQ(findings.size(), 2u) << Listed(findings);
  EXPECT_EQ(findings[0].line, 1);
  EXPECT_EQ(findings[1].line, 2);
}

}  // namespace
}  // namespace folio
