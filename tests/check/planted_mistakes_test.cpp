// A book made by folio new with one mistake planted in it, checked through
// the real binary: each mistake gives exactly one finding, at its line and
// column, in the JSON form (the text form is the same finding, tested
// elsewhere).
#include <gtest/gtest.h>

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

struct Planted {
  const char* name;
  const char* file;  // written with `bytes`, or removed when `remove`
  std::string bytes;
  bool remove;
  int line;
  int column;
  const char* severity;
  const char* words;
  int count;                       // how many of its kind the one finding stands for
  const char* found_in = nullptr;  // the file the finding names, when not `file`
};

using testing::Crlf;
using testing::LinesOf;

const std::vector<Planted> kPlanted = {
    // The index's promises.
    {"IndexListsAnotherPage", "goto", Crlf({"text 24/20", " 2  Mixing ...  9", "~"}), false, 2, 17,
     "warning", "entry 2 is listed at page 9, but folio shows page 5", 1},
    {"IndexListsAPageForAChart", "goto", Crlf({"text 24/20", "14  Parts ....  3", "~"}), false, 2,
     17, "warning", "opens the chart \"parts\"", 1},
    {"IndexListsAnEntryFolioLacks", "goto", Crlf({"text 24/20", "17  Appendix ...  70", "~"}),
     false, 2, 1, "warning", "lists entry 17, which folio does not have", 1},
    {"IndexEntryToAMissingChart", "parts", "", true, 19, 1, "error",
     "index entry 14 leads to the chart \"parts\", which the book does not have", 1, "goto"},
    // Blocks that run on.
    {"TextBlockSwallowsCommands", "3",
     Crlf({"text 24/16", "hello", "circle 320/100/40", "rectangle 10/10/50/50", "~"}), false, 3, 1,
     "warning", "and so is the command line after it: is the \"~\" of the text block begun", 1},
    {"TildeWithATrailingBlank", "3", Crlf({"text 24/16", "hello", "~ ", "circle 320/100/40", "~"}),
     false, 3, 2, "warning",
     "this \"~\" has a blank after it, so it does not end the text block begun at line 1", 1},
    {"BlanksKeepABlockGoing", "3",
     Crlf({"lines", "10/20/30/40", "   ", "rectangle 10/10/50/50", "circle 320/100/40", ""}), false,
     3, 1, "error", "a line of blanks does not end the \"li\" block", 1},
    {"TextBlockRunsIntoTheMenuBar", "3",
     Crlf({"text 24/150", "one", "circle 320/100/40", "two", "rectangle 10/10/50/50", "four",
           "five", "~"}),
     false, 3, 1, "warning", "is the \"~\" of the text block begun at line 1 missing?", 1},
    // Files.
    {"EmptyPage", "3", "", false, 1, 1, "warning", "the file is empty", 1},
    {"MissingHelp", "help", "", true, 1, 1, "error", "\"help\" is missing", 1},
    // Repeats, folded.
    {"ChartOfLongLines", "parts", LinesOf(50, std::string(85, 'x')), false, 1, 81, "warning",
     "the line is 85 characters long", 50},
    {"LongLinesOfDifferentLengths", "3",
     Crlf({"* " + std::string(83, 'x'), "* " + std::string(90, 'y')}), false, 1, 81, "warning",
     "the others at line 2", 2},
    // Hints that do what the line seems to want.
    {"FillIsFl", "3", Crlf({"choose fill  1", "fill  320/100"}), false, 2, 1, "warning",
     "did you mean \"fl\"?", 1},
    {"NoHintThatReadsOtherNumbers", "3", Crlf({"qq  320/100/5/5/5"}), false, 1, 1, "warning",
     "\"qq\" is not a command, so this line of numbers is skipped", 1},
};

class PlantedMistake : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedMistake, GivesExactlyOneFindingAtItsPlace) {
  const Planted& c = GetParam();
  TempDir dir;
  const auto book = dir / "b";
  ASSERT_EQ(RunFolio({"new", book.string()}).status, 0);
  if (c.remove) {
    std::filesystem::remove(book / c.file);
  } else {
    testing::WriteFileBytes(book / c.file, c.bytes);
  }
  const auto result = RunFolio({"check", "--format", "json", "b"}, dir.Path());
  std::vector<nlohmann::json> findings;
  std::istringstream out(result.out);
  for (std::string line; std::getline(out, line);) findings.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(findings.size(), 1u) << result.out;
  const nlohmann::json& f = findings[0];
  EXPECT_EQ(f.at("file"), std::string("b/") + (c.found_in != nullptr ? c.found_in : c.file));
  EXPECT_EQ(f.at("line"), c.line) << result.out;
  EXPECT_EQ(f.at("column"), c.column) << result.out;
  EXPECT_EQ(f.at("severity"), c.severity) << result.out;
  EXPECT_NE(f.at("message").get<std::string>().find(c.words), std::string::npos) << result.out;
  EXPECT_EQ(f.at("count"), c.count);
  EXPECT_EQ(result.status, std::string(c.severity) == "error" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Check, PlantedMistake, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

// Every UTF-8 sequence on a line is a mistake of its own, at its column.
TEST(PlantedMistakeTest, EachUtf8SequenceOfALineIsReported) {
  TempDir dir;
  const auto book = dir / "b";
  ASSERT_EQ(RunFolio({"new", book.string()}).status, 0);
  testing::WriteFileBytes(book / "3", "* it\xE2\x80\x99s \xE2\x80\x9Cok\xE2\x80\x9D\r\n");
  const auto result = RunFolio({"check", "b"}, dir.Path());
  EXPECT_EQ(result.status, 0);
  for (const char* place :
       {"b/3:1:5: warning: UTF-8 for U+2019", "b/3:1:10: warning: UTF-8 for U+201C",
        "b/3:1:15: warning: UTF-8 for U+201D"})
    EXPECT_NE(result.out.find(place), std::string::npos) << place << "\n" << result.out;
  EXPECT_NE(result.err.find("0 errors, 3 warnings"), std::string::npos) << result.err;
}

// What is said of a whole file has FILE:1:1 as every finding has, in text
// and in JSON, and shows no line of the file.
TEST(PlantedMistakeTest, AWholeFileFindingIsAtLineOneColumnOne) {
  TempDir dir;
  const auto book = dir / "b";
  ASSERT_EQ(RunFolio({"new", book.string()}).status, 0);
  std::filesystem::remove(book / "40");
  const auto text = RunFolio({"check", "b"}, dir.Path());
  EXPECT_EQ(text.out,
            "b/40:1:1: error: page 40 is missing: folio stops with run-time error 2 when it is "
            "shown\n");
}

}  // namespace
}  // namespace folio
