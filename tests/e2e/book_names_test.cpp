// Books as readers find them, read by the real binary: names in any case,
// the book as a plain argument, what is refused before the viewer starts,
// and the cause of a run-time error in words on standard error. Every case
// spells the book's names from the one table, kSpellings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/sample_book_copies.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;


std::string Lower(std::string_view name) {
  std::string spelt(name);
  for (char& c : spelt) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return spelt;
}

std::string Upper(std::string_view name) {
  std::string spelt(name);
  for (char& c : spelt) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return spelt;
}

std::string Capitalised(std::string_view name) {
  std::string spelt = Lower(name);
  if (!spelt.empty())
    spelt[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelt[0])));
  return spelt;
}

std::string Mixed(std::string_view name) {
  std::string spelt = Lower(name);
  for (std::size_t i = 0; i < spelt.size(); i += 2) {
    spelt[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelt[i])));
  }
  return spelt;
}

// How a disk tool or an archiver may have spelt the book's names.
struct Spelling {
  const char* name;
  std::string (*spell)(std::string_view);
};

const Spelling kSpellings[] = {
    {"lower", Lower}, {"upper", Upper}, {"capitalised", Capitalised}, {"mixed", Mixed}};

// A copy of the folder `from` in `to` with every name respelt.
void CopySpelt(const fs::path& from, const fs::path& to, const Spelling& spelling) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    fs::copy_file(entry.path(), to / spelling.spell(entry.path().filename().string()));
  }
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Every shot of a run, by file name.
std::vector<std::pair<std::string, std::string>> Shots(const fs::path& shots) {
  std::vector<std::pair<std::string, std::string>> outputs;
  for (const std::string& name : Entries(shots)) {
    outputs.emplace_back(name, ReadFileBytes(shots / name));
  }
  return outputs;
}

// Help, the index, both charts and a page from the index, then quit: every
// kind of file the viewer opens by name, the resume file last.
constexpr const char* kEveryKindOfFile = "n{F1}xg14{Enter}{Down}{Esc}15{Enter}{Esc}3{Enter}nq";

class SpeltBookTest : public ::testing::TestWithParam<Spelling> {};

TEST_P(SpeltBookTest, ReadsAndRecordsAsTheLowerCaseBookDoes) {
  const Spelling& spelling = GetParam();
  TempDir work;
  CopySpelt(SampleBookDir(), work / "lower", kSpellings[0]);
  CopySpelt(SampleBookDir(), work / "spelt", spelling);
  // A resume file already there keeps its name.
  const std::string resume = spelling.spell("resume");
  WriteFileBytes(work / "lower" / "resume", "3\r\n");
  WriteFileBytes(work / "spelt" / resume, "3\r\n");

  const auto run = [&](std::string_view book) {
    return HeadlessRun{.book = work / book,
                       .keys = kEveryKindOfFile,
                       .shots = work / (std::string(book) + "-shots"),
                       .events = work / (std::string(book) + ".jsonl")}
        .Run(work.Path());
  };
  const RunResult lower = run("lower");
  ASSERT_EQ(lower.status, 0) << lower.out << lower.err;
  ASSERT_EQ(lower.out, "");
  const RunResult spelt = run("spelt");
  EXPECT_EQ(spelt.status, 0) << spelt.out << spelt.err;
  EXPECT_EQ(spelt.out, "");
  EXPECT_EQ(spelt.err, "");

  // 17 keys, each with its shot, and no final shot: the run quits.
  EXPECT_EQ(Entries(work / "spelt-shots").size(), 17u);
  EXPECT_EQ(Shots(work / "spelt-shots"), Shots(work / "lower-shots"));
  EXPECT_EQ(ReadFileBytes(work / "spelt.jsonl"), ReadFileBytes(work / "lower.jsonl"));
  EXPECT_EQ(ReadFileBytes(work / "spelt" / resume), ReadFileBytes(work / "lower" / "resume"));
  EXPECT_NE(ReadFileBytes(work / "spelt" / resume), "3\r\n");
  std::vector<std::string> expected = Entries(work / "lower");
  for (std::string& name : expected) name = spelling.spell(name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(work / "spelt"), expected);
}

TEST_P(SpeltBookTest, WritesANewResumeFileInLowerCase) {
  TempDir work;
  CopySpelt(SampleBookDir(), work / "book", GetParam());
  fs::remove(work / "book" / GetParam().spell("resume"));
  const RunResult result = HeadlessRun{.book = work / "book", .keys = "nnq"}.Run(work.Path());
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(ReadFileBytes(work / "book" / "resume"), "2\r\n");
}

// Two names that differ only in case where the viewer opens one: refused
// before anything is written, naming both. Among names the viewer never
// opens, no matter.
TEST_P(SpeltBookTest, TwoNamesThatDifferOnlyInCaseAreRefused) {
  const Spelling& spelling = GetParam();
  for (const std::string_view name : {"help", "goto", "parts", "spokes", "resume"}) {
    SCOPED_TRACE(name);
    TempDir work;
    CopySpelt(SampleBookDir(), work / "book", spelling);
    WriteFileBytes(work / "book" / spelling.spell(name), "1\r\n");
    const std::string other = spelling.spell(name) == Upper(name) ? Lower(name) : Upper(name);
    WriteFileBytes(work / "book" / other, "1\r\n");
    const auto before = Entries(work / "book");

    const RunResult result = HeadlessRun{.book = work / "book",
                                         .keys = "nq",
                                         .shots = work / "shots",
                                         .events = work / "events.jsonl",
                                         .printer = work / "printed"}
                                 .Run(work.Path());
    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find("\"" + spelling.spell(name) + "\""), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("\"" + other + "\""), std::string::npos) << result.err;
    EXPECT_EQ(Entries(work / "book"), before);
    EXPECT_EQ(Entries(work.Path()), std::vector<std::string>{"book"});
  }

  TempDir work;
  CopySpelt(SampleBookDir(), work / "book", spelling);
  WriteFileBytes(work / "book" / "notes", "");
  WriteFileBytes(work / "book" / "NOTES", "");
  const RunResult result = HeadlessRun{.book = work / "book", .keys = "nq"}.Run(work.Path());
  EXPECT_EQ(result.status, 0) << result.out << result.err;
}

// A folder with none of page "0", "help" and "goto" in any case is no book;
// one that has any of them is, and meets its missing files as it reaches
// them.
TEST_P(SpeltBookTest, AFolderWithoutTheBooksFilesIsNoBook) {
  const Spelling& spelling = GetParam();
  struct NoBook {
    const char* what;
    std::vector<std::string> files;
    bool plain;     // the folder as a plain argument rather than --book
    bool start_in;  // no book given: folio started in the folder
  };
  const NoBook cases[] = {
      {"empty folder", {}, false, false},
      {"other files", {"readme", "1", "parts", "resume"}, true, false},
      {"started in a folder of other files", {"notes"}, false, true},
  };
  for (const NoBook& no_book : cases) {
    SCOPED_TRACE(no_book.what);
    TempDir work;
    fs::create_directory(work / "folder");
    for (const std::string& file : no_book.files) {
      WriteFileBytes(work / "folder" / spelling.spell(file), "1\r\n");
    }
    const auto before = Entries(work / "folder");
    std::vector<std::string> args = {"--headless", "--keys", "nq", "--shots",
                                     (work / "shots").string()};
    if (!no_book.start_in) {
      if (no_book.plain) {
        args.push_back("folder");
      } else {
        args.insert(args.end(), {"--book", "folder"});
      }
    }
    const RunResult result = RunFolio(args, no_book.start_in ? work / "folder" : work.Path());
    EXPECT_EQ(result.status, 66);
    EXPECT_EQ(result.out, "");
    const std::string where =
        no_book.start_in ? (work / "folder").string() + "/" : std::string("folder/");
    EXPECT_EQ(result.err, "folio: no book in " + where +
                              ": found none of page \"0\", \"help\" or \"goto\" (in any "
                              "case of their names); open a book with folio BOOK\n");
    EXPECT_EQ(Entries(work / "folder"), before);
    EXPECT_FALSE(fs::exists(work / "shots"));
  }

  TempDir work;
  fs::create_directory(work / "folder");
  WriteFileBytes(work / "folder" / spelling.spell("goto"), "");
  const RunResult result = HeadlessRun{.book = "folder", .keys = "n"}.Run(work.Path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "folio: page file \"0\" not found in folder/\n");
}

INSTANTIATE_TEST_SUITE_P(Spellings, SpeltBookTest, ::testing::ValuesIn(kSpellings), NameField());

// `folio BOOK` is `folio --book BOOK`, in any case of the book's names.
TEST(PlainBookTest, APlainArgumentOpensTheBookAsBookDoes) {
  TempDir work;
  CopySpelt(SampleBookDir(), work / "book", kSpellings[1]);
  const auto run = [&](std::vector<std::string> book_args, std::string_view shots) {
    std::vector<std::string> args = {"--headless", "--keys", "nn{F1}xg", "--shots",
                                     (work / shots).string()};
    args.insert(args.begin() + 1, book_args.begin(), book_args.end());
    return RunFolio(args, work.Path());
  };
  const RunResult with_option = run({"--book", "book"}, "option");
  ASSERT_EQ(with_option.status, 0) << with_option.err;
  const RunResult plain = run({"book"}, "plain");
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err, with_option.err);
  // Five keys and the final shot.
  EXPECT_EQ(Entries(work / "plain").size(), 6u);
  EXPECT_EQ(Shots(work / "plain"), Shots(work / "option"));
}

// A run-time error's report on standard output is as it always was; one
// more line on standard error says which file and why.
TEST(RunTimeErrorCauseTest, TheCauseFollowsTheReportOnStandardError) {
  struct Failure {
    const char* what;
    std::string missing;  // a file of the test book taken away
    std::string folder;   // a file of the test book made a folder
    std::string keys;
    bool printer_is_folder;
    int status;
    std::string cause;  // after "folio: "; "@" stands for the book's folder
  };
  const std::string print_order_form = "oY{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3";
  const Failure failures[] = {
      {"missing page", "6", "", "nnnnnn", false, 2, "page file \"6\" not found in @"},
      {"missing help", "help", "", "{F1}", false, 2, "page file \"help\" not found in @"},
      {"missing index", "goto", "", "g", false, 2, "page file \"goto\" not found in @"},
      {"missing chart", "spokes", "", "g15{Enter}", false, 2,
       "chart file \"spokes\" not found in @"},
      {"page that is a folder", "", "1", "n", false, 5,
       "page file \"1\" in @ cannot be read: Is a directory"},
      {"printer file that is a folder", "", "", print_order_form, true, 160,
       "cannot write to the printer file printer: Is a directory"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    TempDir work;
    fs::create_directory(work / "book");
    WriteTestBook(work / "book");
    if (!failure.missing.empty()) fs::remove(work / "book" / failure.missing);
    if (!failure.folder.empty()) {
      fs::remove(work / "book" / failure.folder);
      fs::create_directory(work / "book" / failure.folder);
    }
    if (failure.printer_is_folder) fs::create_directory(work / "printer");
    const RunResult result =
        HeadlessRun{.book = "book", .keys = failure.keys, .printer = "printer"}.Run(work.Path());
    EXPECT_EQ(result.status, failure.status);
    char report[64];
    std::snprintf(report, sizeof report, "Runtime error %03d at ", failure.status);
    EXPECT_EQ(result.out.rfind(report, 0), 0u) << result.out;
    EXPECT_EQ(result.out.size(), std::string("Runtime error 002 at 0000:0000.\r\n").size());
    std::string cause = failure.cause;
    if (const std::size_t at = cause.find('@'); at != std::string::npos) {
      cause.replace(at, 1, "book/");
    }
    EXPECT_EQ(result.err, "folio: " + cause + "\n");
  }
}

}  // namespace
}  // namespace folio::testing
