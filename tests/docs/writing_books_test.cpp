// The author's guide agrees with the viewer: each index entry it lists leads
// where folio goes, and each command it spells puts its first number in the
// column it names.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "docs/docs_files.h"
#include "support/headless_command.h"

namespace folio::testing {
namespace {

const std::string kGuide = ReadFileBytes(SourcePath("docs/writing-books.md"));

// The guide's section that starts with `heading`, up to the next heading of
// its level.
std::string Section(const std::string& heading) {
  const std::size_t start = kGuide.find("\n## " + heading + "\n");
  if (start == std::string::npos) return {};
  const std::size_t end = kGuide.find("\n## ", start + 1);
  return kGuide.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The groups 1, 2 and 3 of each match of `pattern` in the guide's section
// `heading`.
std::vector<std::array<std::string, 3>> Matches(const std::string& heading,
                                                const std::string& pattern) {
  const std::string section = Section(heading);
  const std::regex compiled(pattern);
  std::vector<std::array<std::string, 3>> found;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), compiled);
       it != std::sregex_iterator(); ++it) {
    found.push_back({(*it)[1].str(), (*it)[2].str(), (*it)[3].str()});
  }
  return found;
}

struct IndexEntry {
  std::string entry;
  std::string destination;  // "page N" or "chart `name`"
};

// The entries of the index table: two entries a row.
std::vector<IndexEntry> IndexEntries() {
  std::vector<IndexEntry> entries;
  for (const auto& cells :
       Matches("The pages and the index", "\\| ([0-9]+) \\| (page [0-9]+|chart `[a-z]+`) \\|")) {
    entries.push_back({cells[0], cells[1]});
  }
  return entries;
}

TEST(WritingBooksTest, EachIndexEntryLeadsWhereTheGuideSays) {
  const std::vector<IndexEntry> entries = IndexEntries();
  ASSERT_EQ(entries.size(), 16u) << "the index table of docs/writing-books.md";
  const TempDir book;
  WriteTestBook(book.Path());
  for (const IndexEntry& entry : entries) {
    SCOPED_TRACE("entry " + entry.entry + ": " + entry.destination);
    const TempDir shots;
    // From page 3, so that an entry that changed nothing is not page 0.
    const RunResult result =
        HeadlessRun{book.Path(), "nnng" + entry.entry + "{Enter}", shots.Path()}.Run();
    ASSERT_EQ(result.status, 0) << result.err;
    if (entry.destination.rfind("page ", 0) == 0) {
      EXPECT_EQ(ShownPageMark(ReadPngShot(shots / "final.png")),
                std::stoi(entry.destination.substr(5)));
    } else {
      const std::string chart = entry.destination.substr(7, entry.destination.size() - 8);
      EXPECT_EQ(ReadFileBytes(shots / "final.txt").rfind(chart + " line 1\n", 0), 0u);
    }
  }
}

// The command table's rows whose example is one line: code, column, example.
struct CommandRow {
  std::string code;
  int column = 0;
  std::string example;
};

std::vector<CommandRow> OneLineCommands() {
  std::vector<CommandRow> rows;
  for (const auto& cells :
       Matches("The commands",
               "\\n\\| `([A-Za-z]{2})` \\|[^|]*\\| ([0-9]+) \\|[^|]*\\| `([^`]*)` \\|")) {
    rows.push_back({cells[0], std::stoi(cells[1]), cells[2]});
  }
  return rows;
}

TEST(WritingBooksTest, EachExampleStartsItsNumbersInTheCommandsColumn) {
  const std::vector<CommandRow> rows = OneLineCommands();
  ASSERT_GE(rows.size(), 10u) << "the command table of docs/writing-books.md";
  for (const CommandRow& row : rows) {
    SCOPED_TRACE(row.example);
    EXPECT_EQ(row.example.substr(0, 2), row.code);
    ASSERT_GE(static_cast<int>(row.example.size()), row.column);
    const char first = row.example[static_cast<std::size_t>(row.column - 1)];
    const char before = row.example[static_cast<std::size_t>(row.column - 2)];
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(first))) << "column " << row.column;
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(before))) << "column " << row.column;
  }
}

TEST(WritingBooksTest, TheReadmeLinksTheGuide) {
  EXPECT_NE(ReadFileBytes(SourcePath("README.md")).find("(docs/writing-books.md)"),
            std::string::npos);
}

}  // namespace
}  // namespace folio::testing
