/*
 * Tests TextReader's splitting of DOS text into lines: CR or CR LF ends a line, a lone LF is an
 * ordinary character, Ctrl-Z ends the file, and lines are cut at 80 characters with the rest
 * skipped. AllLines reads until Eof, so each case lists every line the reader gives. Further tests
 * check that reading past the end gives empty lines and that the buffer overload replaces what the
 * buffer held.
 */
#include "pc/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/runtime_error.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::TempDir;

std::vector<std::string> AllLines(std::string bytes) {
  TextReader reader(std::move(bytes));
  std::vector<std::string> lines;
  while (!reader.Eof()) lines.push_back(reader.ReadLine());
  return lines;
}

struct ReaderCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(TextReaderTest, SplitsDosTextIntoLines) {
  const std::string long_line = std::string(80, 'a') + "bcd";
  // Long lines keep their first 80 characters, so the 83-character line loses "bcd" up to its CR
  // LF.
  const std::vector<ReaderCase> cases = {
      {"CR LF ends lines", "one\r\ntwo\r\n", {"one", "two"}},
      {"a lone LF is an ordinary character", "a\nb\r\nc", {"a\nb", "c"}},
      {"CR alone ends a line", "one\rtwo\r", {"one", "two"}},
      {"only the LF right after a CR is skipped", "a\r\n\nb\r\n", {"a", "\nb"}},
      {"Ctrl-Z mid-file ends it", "one\r\ntw\x1Ao\r\nthree\r\n", {"one", "tw"}},
      {"Ctrl-Z right after a line end", "one\r\n\x1A", {"one"}},
      {"81 and more characters: the rest is skipped",
       long_line + "\r\nnext\r\n",
       {std::string(80, 'a'), "next"}},
      {"exactly 80 characters stay whole", std::string(80, 'x') + "\r\n", {std::string(80, 'x')}},
      {"last line without a line end", "one\r\nlast", {"one", "last"}},
      {"empty file", "", {}},
      {"file ending in CR", "one\r", {"one"}},
      {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
      {"bytes above 127 pass through", "\xB0\xFF\r\n", {"\xB0\xFF"}},
  };
  for (const ReaderCase& test : cases) {
    EXPECT_EQ(AllLines(test.bytes), test.lines) << test.what;
  }
}

TEST(TextReaderTest, PastTheEndGivesEmptyLines) {
  // The Ctrl-Z after "x" ends the file, so Eof holds right after the first line and "y" is never
  // read.
  TextReader reader("x\x1Ay\r\n");
  EXPECT_EQ(reader.ReadLine(), "x");
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.Eof());
}

TEST(TextReaderTest, ReadingIntoABufferReplacesWhatItHeld) {
  TextReader reader(std::string(90, 'a') + "\r\nbc\r\n");
  std::string line = "left over";
  // The 90 'a's are cut to 80, and "left over" does not survive.
  reader.ReadLine(line);
  EXPECT_EQ(line, std::string(80, 'a'));
  reader.ReadLine(line);
  EXPECT_EQ(line, "bc");
  EXPECT_TRUE(reader.Eof());
  reader.ReadLine(line);
  EXPECT_EQ(line, "");
}

}  // namespace
}  // namespace folio
