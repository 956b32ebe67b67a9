// folio check over whole books: files that are missing or clash, the index,
// books that must pass, and the JSON form read back.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "books/folder_book_files.h"
#include "check/book_check.h"
#include "check/check_support.h"
#include "check/findings_format.h"
#include "check/skeleton_book.h"
#include "pc/cp437_text.h"
#include "pc/memory_book_files.h"

namespace folio {
namespace {

using testing::ExpectedFinding;
using testing::HasFinding;
using testing::Listed;

using BookMap = std::map<std::string, std::string, std::less<>>;

// The skeleton with `changes` made: an empty text removes the file.
MemoryBookFiles SkeletonWith(const BookMap& changes) {
  // Starts from the whole skeleton, so each case differs from a book that has no findings only by
  // its own changes.
  BookMap book = SkeletonBook();
  for (const auto& [name, bytes] : changes) {
    // An empty text means removal, so this helper cannot plant a file of zero bytes; erasing a
    // name the skeleton lacks changes nothing.
    if (bytes.empty()) {
      book.erase(name);
    } else {
      // operator[] both replaces a skeleton file and adds one it lacks, such as "HELP" written
      // beside the existing "help".
      book[name] = bytes;
    }
  }
  return MemoryBookFiles(std::move(book));
}

// One book-wide case: `name` becomes the test's name, `changes` go through SkeletonWith, and
// `expected` must be among the findings, though others may come with it.
struct BookCase {
  const char* name;
  BookMap changes;
  ExpectedFinding expected;
};

// HasFinding matches `expected` words as a substring of the message, so each case quotes only part
// of it. In FilesAreNamedAsTheBookSpellsThem, "help" is removed and "HELP" holds "circle
// 320/100/40 ". Its blank is the 18th character, so the finding is at HELP:1:18, which shows the
// checker reads the file under the name the book spells.
const std::vector<BookCase> kBookCases = {
    {"MissingPage", {{"5", ""}}, {"5", 1, 1, Severity::kError, "page 5 is missing"}},
    {"MissingPages", {{"60", ""}, {"61", ""}}, {"60", 1, 1, Severity::kError, "pages 60 to 61"}},
    {"MissingHelp", {{"help", ""}}, {"help", 1, 1, Severity::kError, "\"help\" is missing"}},
    {"NamesDifferingInCase",
     {{"HELP", "* a\r\n"}},
     {"HELP", 1, 1, Severity::kError, "differ only in case"}},
    {"IndexEntryToAMissingPage",
     {{"6", ""}},
     {"goto", 8, 2, Severity::kError, "index entry 3 leads to page 6"}},
    {"IndexEntryToAMissingChart",
     {{"parts", ""}},
     {"goto", 19, 1, Severity::kError, "index entry 14 leads to the chart \"parts\""}},
    {"UnlistedEntryToAMissingPage",
     {{"goto", "* an index that lists nothing\r\n"}, {"58", ""}},
     {"goto", 1, 1, Severity::kError, "16 (page 58)"}},
    {"IndexListsAnotherPage",
     {{"goto", "text 24/20\r\n 2  Mixing ...  9\r\n~\r\n"}},
     {"goto", 2, 17, Severity::kWarning, "entry 2 is listed at page 9, but folio shows page 5"}},
    {"IndexListsAPageForAChart",
     {{"goto", "text 24/20\r\n15  Keys ....  4\r\n~\r\n"}},
     {"goto", 2, 16, Severity::kWarning, "opens the chart \"spokes\""}},
    {"IndexListsAnEntryFolioLacks",
     {{"goto", "text 24/20\r\n17. Appendix ...  70\r\n~\r\n"}},
     {"goto", 2, 1, Severity::kWarning, "lists entry 17, which folio does not have"}},
    {"FilesAreNamedAsTheBookSpellsThem",
     {{"help", ""}, {"HELP", "circle 320/100/40 \r\n"}},
     {"HELP", 1, 18, Severity::kError, "blank after"}},
};

class BookFindings : public ::testing::TestWithParam<BookCase> {};

// Each case gets one instance with the BookCase from GetParam; the fixture has no state.
TEST_P(BookFindings, AreFound) {
  const BookCase& c = GetParam();
  // The book lives in memory only, so nothing on disk is read or changed.
  const Findings findings = CheckBook(SkeletonWith(c.changes));
  EXPECT_TRUE(HasFinding(findings, c.expected)) << Listed(findings);
}

// The generator names each instance by its case name, so the names must be unique and valid as
// test names.
INSTANTIATE_TEST_SUITE_P(Check, BookFindings, ::testing::ValuesIn(kBookCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CleanBookTest, TheSkeletonHasNoFindingAtAll) {
  // Not even a note or warning is allowed here: the parameterised cases rely on it, since any
  // finding they look for can then only come from their changes.
  const Findings findings = CheckBook(MemoryBookFiles(SkeletonBook()));
  EXPECT_TRUE(findings.empty()) << Listed(findings);
}

TEST(CleanBookTest, TheSkeletonIsDosTextThroughout) {
  for (const auto& [name, bytes] : SkeletonBook()) {
    // Checks every LF in every file of the skeleton, not just the last one.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        // `i > 0` keeps an LF at the very start from reading before the string; a lone LF would
        // make folio read the file as one line.
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name;
      }
    }
    // Every file must end with CR LF, which also rules out an empty file.
    EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
  }
  // 82 is also the number of entries the command tests expect `folio new` to write.
  EXPECT_EQ(SkeletonBook().size(), 82u);
}

TEST(CleanBookTest, TheSampleBookHasNoError) {
  // FOLIO_SOURCE_DIR is joined to "/book" by literal concatenation; warnings and notes may be
  // found, only an error fails.
  const Findings findings = CheckBook(FolderBookFiles(FOLIO_SOURCE_DIR "/book"));
  EXPECT_FALSE(HasError(findings)) << Listed(findings);
}

TEST(FindingsFormatTest, TextIsCompilerStyleWithTheLineAndACaret) {
  Finding finding{"3", 2, 5, Severity::kWarning, "a tab", "ab\tcd"};
  // The file gets the "book/" prefix. The caret line turns each byte before the column into a
  // blank but keeps a tab as a tab, so the caret lands under the same tab stop as column 5. For
  // "ab\tcd" that gives two blanks, the tab, one blank and "^" under "d".
  EXPECT_EQ(FindingAsText(finding, "book/"), "book/3:2:5: warning: a tab\nab\tcd\n  \t ^\n");
  Finding whole = WholeFileFinding("5", Severity::kError, "page 5 is missing");
  // A whole-file finding sits at 1:1 and carries no source line, so its text is one line with no
  // caret line.
  EXPECT_EQ(FindingAsText(whole, ""), "5:1:1: error: page 5 is missing\n");
}

TEST(FindingsFormatTest, TheLineShowsItsBytesAsTheScreenDoes) {
  Finding finding{"4", 1, 3, Severity::kWarning, "UTF-8", "It\xE2\x80\x99s"};
  // Each byte of the source line is shown as one CP437 character, written out in UTF-8. The three
  // bytes of one UTF-8 sequence therefore become three characters, and column 3 counts bytes: two
  // blanks, then the caret.
  EXPECT_EQ(FindingAsText(finding, ""), "4:1:3: warning: UTF-8\nIt\u0393\u00C7\u00D6s\n  ^\n");
}

TEST(FindingsFormatTest, JsonLinesReadBackToTheFindings) {
  // The planted bytes make messages and source lines hold what JSON must escape or convert:
  // quotes, a backslash, a tab, a byte above 127. Page 1's LF line ends add an error, and the
  // removed page 6 adds a whole-file finding.
  const Findings findings = CheckBook(SkeletonWith({
      {"1", "* a\n* b\n"},
      {"3", "circle 320/100/40 \r\ntext 24/16\r\n\"quoted\" \\ and\ta tab \x82\r\n~\r\n"},
      {"6", ""},
  }));
  // ASSERT because the loop below checks nothing when there are no findings.
  ASSERT_GE(findings.size(), 4u) << Listed(findings);
  for (const Finding& finding : findings) {
    const std::string line = FindingAsJson(finding, "b/");
    // One object to a line: the only LF is the last byte, so no line break inside a message or
    // source line may reach the output unescaped.
    ASSERT_EQ(line.find('\n'), line.size() - 1) << line;
    const nlohmann::json json = nlohmann::json::parse(line);
    // The prefix is put before the file name as given, with no separator added.
    EXPECT_EQ(json.at("file"), "b/" + finding.file);
    EXPECT_EQ(json.at("line"), finding.line);
    EXPECT_EQ(json.at("column"), finding.column);
    // The severity is the name SeverityName gives, as a JSON string.
    EXPECT_EQ(json.at("severity"), std::string(SeverityName(finding.severity)));
    EXPECT_EQ(json.at("message"), finding.message);
    // The source line is CP437 turned into UTF-8, which keeps a byte like 0x82 from being invalid
    // JSON text.
    EXPECT_EQ(json.at("source"), Cp437ToUtf8(finding.source_line));
  }
}

}  // namespace
}  // namespace folio
