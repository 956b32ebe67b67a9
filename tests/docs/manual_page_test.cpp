// The manual page: both of Debian's readers take it without a warning, and it
// keeps up with the binary (every option of --help, the version).
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "sessions/exit_statuses.h"
#include "docs/docs_files.h"
#include "pc/runtime_error.h"
#include "support/scoped_env.h"

namespace folio::testing {
namespace {

const std::string kManualPage = SourcePath("docs/folio.1").string();

// One way of reading the page: `name` becomes the test's name through NameField, `tool` and
// `package` go to ToolInstalled, and `argv` is run as it stands.
struct Reader {
  const char* name;
  const char* tool;
  const char* package;
  std::vector<std::string> argv;
  // Chooses the check on standard output: when true the run passes only with nothing there, and
  // when false that output must hold the formatted page's EXIT STATUS heading.
  bool reports_on_standard_output;  // mandoc's lint; man writes the page there
};

class ManualPageReaderTest : public ::testing::TestWithParam<Reader> {};

TEST_P(ManualPageReaderTest, ReadsTheManualWithoutAWarning) {
  const Reader& reader = GetParam();
  ASSERT_TRUE(ToolInstalled(reader.tool, reader.package));
  // man would otherwise take preprocessors from the page's first line.
  const ScopedEnv no_preprocessors("MANROFFSEQ", "");
  // Fixes the line length man formats to, so the run does not depend on the terminal it happens
  // in.
  const ScopedEnv width("MANWIDTH", "80");
  const RunResult result = RunProgram(reader.argv);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  if (reader.reports_on_standard_output) {
    EXPECT_EQ(result.out, "");
  } else {
    EXPECT_NE(result.out.find("EXIT STATUS"), std::string::npos);
  }
}

// mandoc is asked for lint at warning level and above, and man reads the file by path with -l, not
// from the installed manuals.
INSTANTIATE_TEST_SUITE_P(
    Readers, ManualPageReaderTest,
    ::testing::Values(Reader{"mandoc_lint",
                             "mandoc",
                             "mandoc",
                             {"mandoc", "-T", "lint", "-W", "warning", kManualPage},
                             true},
                      Reader{"man_warnings",
                             "man",
                             "man-db",
                             {"man", "--warnings", "-E", "UTF-8", "-l", kManualPage},
                             false}),
    NameField());

TEST(ManualPageTest, NamesEveryOptionThatHelpLists) {
  const RunResult help = RunFolio({"--help"});
  ASSERT_EQ(help.status, 0);
  const std::string page = ReadFileBytes(kManualPage);
  // Two hyphens and then a lowercase letter, so "--desktop" matches but a bare "--" does not; the
  // set keeps each option once however often --help names it.
  const std::regex option_pattern("--[a-z][a-z-]*");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), option_pattern);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  // With no options found, the loop below would pass without checking anything.
  ASSERT_FALSE(options.empty());
  for (const std::string& option : options) {
    // roff writes each hyphen of an option as "\-".
    std::string escaped;
    // For example, "--html" is looked for as "\-\-html".
    for (char c : option) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(page.find(escaped), std::string::npos) << option << " is missing from docs/folio.1";
  }
}

TEST(ManualPageTest, HeaderCarriesTheBinarysVersion) {
  const std::string page = ReadFileBytes(kManualPage);
  // The first line is searched for the quoted "folio" and version; with a version of 1.4, that is
  // "folio 1.4" in quotes.
  const std::string header = page.substr(0, page.find('\n'));
  EXPECT_NE(header.find("\"folio " + FolioVersion() + "\""), std::string::npos) << header;
}

TEST(ManualPageTest, ListsEachExitStatus) {
  const std::string page = ReadFileBytes(kManualPage);
  const std::size_t start = page.find(".SH EXIT STATUS");
  ASSERT_NE(start, std::string::npos);
  // The section runs to the next .SH heading, or to the page's end when there is none.
  const std::string section = page.substr(start, page.find(".SH", start + 1) - start);
  for (int status : {0, kErrorFileNotFound, kErrorPathNotFound, kErrorAccessDenied, kErrorDiskRead,
                     kErrorDiskWrite, kErrorDeviceWriteFault, kErrorHeapOverflow, kStatusUsage,
                     kStatusNoInput, kStatusUnavailable, kStatusSoftware, 255}) {
    // A tag line of the list: ".B 64", or ".BR 3 \", \" 5" for several.
    const std::regex listed("\\n\\.BR? [^\\n]*\\b" + std::to_string(status) + "\\b");
    // The \b on each side keeps status 1 from matching inside "12" or "255".
    EXPECT_TRUE(std::regex_search(section, listed)) << "status " << status;
  }
}

}  // namespace
}  // namespace folio::testing
