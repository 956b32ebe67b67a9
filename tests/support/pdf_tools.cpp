/*
 * Runs pdfinfo and pdftotext through the shell and turns their text into a page count, a page size
 * and the lines of each page.
 */
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

namespace folio::testing {

namespace fs = std::filesystem;

// Single quotes keep spaces and other shell characters in the path literal.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ToolOutput(const std::string& command) {
  std::string out;
  // stderr is merged into the pipe so a tool's complaint shows up in the output. A failed popen or
  // a nonzero exit marks the test failed, but what was read is still returned.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[4096];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
  EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out;
  return out;
}

PdfInfo ReadPdfInfo(const fs::path& pdf) {
  const std::string info = ToolOutput("pdfinfo " + Quoted(pdf));
  // Fields the output does not mention keep their defaults: 0 pages and an empty size.
  PdfInfo result;
  std::smatch match;
  if (std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")))
    result.pages = std::stoi(match[1]);
  if (std::regex_search(info, match, std::regex("Page size:\\s+([^\\n]*)")))
    result.page_size = match[1];
  return result;
}

// Only spaces are squeezed, not tabs: "  a   b  " becomes "a b".
std::string Squeezed(const std::string& line) {
  std::string out;
  for (const char c : line) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// pdftotext ends each page with a form feed, so each \f starts a new list. Output with no text at
// all gives no pages.
std::vector<std::vector<std::string>> PageTexts(const fs::path& pdf) {
  const std::string text = ToolOutput("pdftotext -layout " + Quoted(pdf) + " -");
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  auto end_line = [&] {
    if (!Squeezed(line).empty()) pages.back().push_back(Squeezed(line));
    line.clear();
  };
  for (const char c : text) {
    if (c == '\n') {
      end_line();
    } else if (c == '\f') {
      end_line();
      pages.emplace_back();
    } else {
      line += c;
    }
  }
  end_line();
  if (pages.back().empty()) pages.pop_back();  // after the last page's form feed
  return pages;
}

}  // namespace folio::testing
