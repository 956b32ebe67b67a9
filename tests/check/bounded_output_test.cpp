// What folio check writes stays bounded and on its lines: a finding shows
// only the part of a long line around its column, folio check looks at a
// bounded part of a file far longer than a page (saying so), and no byte of
// a file reaches the terminal as a control byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "check/book_check.h"
#include "check/book_text.h"
#include "check/check_support.h"
#include "pc/cp437_text.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::FindingsCounted;
using testing::Listed;

using testing::TextLines;

// The code points of UTF-8 text, each as its bytes: "…" is one.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

// A line of `length` dots with an "X" at `column` (none when the column is
// past the end), and a finding pointing at that column.
Finding FindingAt(std::size_t length, std::size_t column) {
  std::string line(length, '.');
  if (column <= length) line[column - 1] = 'X';
  return Finding{"1", 7, static_cast<int>(column), Severity::kWarning, "here", line};
}

struct CutCase {
  const char* name;
  std::size_t length;
  std::size_t column;
  bool cut_before;
  bool cut_after;
};

class SourceCutTest : public ::testing::TestWithParam<CutCase> {};

// The shown line holds the column's character right above the caret, the
// "…" marks say where the line goes on, and JSON's source_column finds the
// same character while column stays the file's.
TEST_P(SourceCutTest, TheCaretStaysUnderTheColumnsCharacter) {
  const CutCase& test = GetParam();
  const Finding finding = FindingAt(test.length, test.column);
  const std::vector<std::string> text = TextLines(FindingAsText(finding, ""));
  ASSERT_EQ(text.size(), 3u);
  const std::vector<std::string> shown = Characters(text[1]);
  const std::string& caret = text[2];
  ASSERT_EQ(caret.back(), '^');
  EXPECT_EQ(caret.find_first_not_of(' '), caret.size() - 1);
  const std::size_t at = caret.size() - 1;
  const bool past_end = test.column > test.length;
  if (past_end) {
    EXPECT_EQ(at, shown.size());
  } else {
    ASSERT_LT(at, shown.size());
    EXPECT_EQ(shown[at], "X");
  }
  EXPECT_LE(shown.size(), kSourceWidth + 2);
  EXPECT_EQ(shown.front() == "\u2026", test.cut_before) << text[1];
  EXPECT_EQ(shown.back() == "\u2026", test.cut_after) << text[1];
  if (!test.cut_before && !test.cut_after) {
    EXPECT_EQ(text[1], finding.source_line);
  }

  const nlohmann::json json = nlohmann::json::parse(FindingAsJson(finding, ""));
  EXPECT_EQ(json.at("column"), test.column);
  const std::vector<std::string> source = Characters(json.at("source").get<std::string>());
  EXPECT_EQ(source, shown);
  const std::size_t source_column = json.at("source_column").get<std::size_t>();
  if (past_end) {
    EXPECT_EQ(source_column, source.size() + 1);
  } else {
    ASSERT_GE(source_column, 1u);
    ASSERT_LE(source_column, source.size());
    EXPECT_EQ(source[source_column - 1], "X");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SourceCutTest,
    ::testing::Values(CutCase{"short", 30, 12, false, false},
                      CutCase{"as_wide_as_shown", kSourceWidth, kSourceWidth, false, false},
                      CutCase{"past_the_end_of_a_short_one", 30, 31, false, false},
                      CutCase{"one_wider_at_its_start", kSourceWidth + 1, 1, false, true},
                      CutCase{"one_wider_at_its_end", kSourceWidth + 1, kSourceWidth + 1, true,
                              false},
                      CutCase{"long_near_its_start", 5000, 41, false, true},
                      CutCase{"long_just_past_that", 5000, 42, true, true},
                      CutCase{"long_in_the_middle", 5000, 2500, true, true},
                      CutCase{"long_past_its_end", 5000, 5001, true, false},
                      CutCase{"ten_megabytes", 10 << 20, 5 << 20, true, true}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// A tab and a control byte deep in a line of a megabyte: each finding keeps
// a piece of the line no wider than what is shown, and where it came from.
TEST(BoundedOutputTest, AFindingKeepsOnlyThePartOfALongLineAroundItsColumn) {
  std::string line(1 << 20, 'a');
  line[500000] = '\t';
  line[700000] = 1;
  const std::string page = "text 8/8\r\n" + line + "\r\n~\r\n";
  const Findings findings = CheckBookFile("1", BookFileKind::kPage, page);
  int on_the_long_line = 0;
  for (const Finding& finding : findings) {
    if (finding.line != 2) continue;
    ++on_the_long_line;
    EXPECT_EQ(finding.source_line.size(), kSourceWidth);
    EXPECT_EQ(finding.source_cut_before + kSourceWidth + finding.source_cut_after, line.size());
    EXPECT_EQ(finding.source_line, line.substr(finding.source_cut_before, kSourceWidth));
    const std::size_t column = static_cast<std::size_t>(finding.column);
    EXPECT_GT(column, finding.source_cut_before);
    EXPECT_LE(column, finding.source_cut_before + kSourceWidth + 1);
    for (const std::string& shown : TextLines(FindingAsText(finding, "")))
      EXPECT_LT(shown.size(), 400u) << shown.substr(0, 400);
  }
  EXPECT_GE(on_the_long_line, 3) << Listed(findings);
}

// A file of more lines than folio check reads has an error that says how
// many it has; what lies past them is not looked at.
TEST(BoundedOutputTest, OnlyTheFirstLinesOfAVeryLongFileAreChecked) {
  std::string page;
  for (std::size_t n = 0; n < kMostLinesChecked + 10; ++n) page += "\r\n";
  page += "\tshown as a symbol\r\n";
  const Findings findings = CheckBookFile("1", BookFileKind::kPage, page);
  ASSERT_EQ(findings.size(), 1u) << Listed(findings);
  EXPECT_EQ(findings[0].line, 1);
  EXPECT_FALSE(findings[0].shows_line);
  EXPECT_EQ(findings[0].severity, Severity::kError);
  EXPECT_NE(findings[0].message.find("has " + std::to_string(kMostLinesChecked + 11) + " lines"),
            std::string::npos)
      << findings[0].message;

  const BookText text = ReadBookText("1", page);
  EXPECT_EQ(text.line_count, kMostLinesChecked + 11);
  EXPECT_EQ(text.lines.size(), kMostLinesChecked);
  EXPECT_EQ(text.raw_lines.size(), kMostLinesChecked);
}

// Thousands of mistakes: folio check stops at its bound, with an error that
// says it stopped, however the mistakes are made.
TEST(BoundedOutputTest, FindingsStopAtTheirBoundWithAnErrorSayingSo) {
  const std::vector<std::string> pages = {
      std::string("te 0/0\r\n") +
          [] {
            std::string rows;
            for (int n = 0; n < 20000; ++n) rows += "x\r\n";
            return rows;
          }(),
      [] {
        std::string tabs;
        for (int n = 0; n < 20000; ++n) tabs += "\t\x01\xE2\x80\x99\r\n";
        return tabs;
      }(),
      [] {
        std::string dots = "fa\r\n";
        for (int n = 0; n < 20000; ++n) dots += "x/y/z/w/q\r\n";
        return dots;
      }(),
  };
  for (const std::string& page : pages) {
    const Findings findings = CheckBookFile("1", BookFileKind::kPage, page);
    // Repeats of a kind are folded into one finding that counts them.
    EXPECT_GE(FindingsCounted(findings), kMostFindingsOfAFile);
    EXPECT_LT(FindingsCounted(findings), kMostFindingsOfAFile + 20);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].line, 1);
    EXPECT_FALSE(findings[0].shows_line);
    EXPECT_EQ(findings[0].severity, Severity::kError);
    EXPECT_NE(findings[0].message.find("stops looking at this file"), std::string::npos)
        << findings[0].message;
  }
}

// Through the binary: a page of one ten-megabyte line gives findings of a
// few short lines each, in both formats.
TEST(BoundedOutputTest, FolioCheckEchoesALongLineCutAroundTheColumn) {
  testing::TempDir dir;
  const auto made = testing::RunFolio({"new", (dir / "b").string()});
  ASSERT_EQ(made.status, 0) << made.err;
  std::string line(10 << 20, 'a');
  line[5 << 20] = '\t';
  testing::WriteFileBytes(dir / "b" / "1", "text 8/8\r\n" + line + "\r\n~\r\n");

  const testing::RunResult text = testing::RunFolio({"check", (dir / "b").string()});
  EXPECT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = TextLines(text.out);
  ASSERT_GE(lines.size(), 3u);
  for (const std::string& shown : lines) EXPECT_LT(shown.size(), 400u) << shown.substr(0, 400);
  const std::string tab_at = ":2:" + std::to_string((5 << 20) + 1) + ": warning: a tab";
  bool tab_shown = false;
  for (std::size_t n = 0; n + 2 < lines.size(); ++n) {
    if (lines[n].find(tab_at) == std::string::npos) continue;
    tab_shown = true;
    // The tab stays a tab in the line, and the caret stands under it.
    const std::string& source = lines[n + 1];
    const std::string& caret = lines[n + 2];
    ASSERT_TRUE(source.starts_with("\u2026")) << source;
    EXPECT_TRUE(source.ends_with("\u2026")) << source;
    const std::size_t tab = Characters(source.substr(0, source.find('\t'))).size();
    EXPECT_EQ(caret, std::string(tab, ' ') + "^");
  }
  EXPECT_TRUE(tab_shown) << text.out;

  const testing::RunResult json =
      testing::RunFolio({"check", "--format", "json", (dir / "b").string()});
  EXPECT_EQ(json.status, 0) << json.err;
  bool tab_found = false;
  for (const std::string& one : TextLines(json.out)) {
    EXPECT_LT(one.size(), 1000u) << one.substr(0, 1000);
    const nlohmann::json finding = nlohmann::json::parse(one);
    if (finding.at("column") != (5 << 20) + 1) continue;
    tab_found = true;
    const std::vector<std::string> source = Characters(finding.at("source").get<std::string>());
    const std::size_t at = finding.at("source_column").get<std::size_t>();
    ASSERT_LE(at, source.size());
    EXPECT_EQ(source[at - 1], Cp437ToUtf8("\t"));
  }
  EXPECT_TRUE(tab_found) << json.out;
}

// Control bytes in the words a message quotes show as the screen shows
// them, as in the echoed line.
TEST(BoundedOutputTest, ControlBytesReachNoMessageRaw) {
  const std::string page =
      "style\x1b[2J\r\n"
      "bi 2\x1b 10/50\r\n"
      "word\r\n"
      "circle 1\x07/1/1\r\n"
      "fa\r\n"
      "\x1b[31m\r\n";
  const Findings findings = CheckBookFile("1", BookFileKind::kPage, page);
  const std::string text = Listed(findings);
  EXPECT_NE(text.find("\"style\u2190[2J\" is not a command"), std::string::npos) << text;
  EXPECT_NE(text.find("alignment \"\u2190\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"1\u2022\""), std::string::npos) << text;
  for (const char c : text) {
    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t')
        << "byte " << int(c) << " in " << text;
  }
}

}  // namespace
}  // namespace folio
