// Checks the fuzz input as a page file, the index and a chart, the way
// folio check reads a book, and holds the checker to what it promises: every
// finding points inside the file (or at the whole file), carries its line as
// the file holds it (the part of a long one around its column) and writes as
// one JSON line; the findings stay within their bound; the lines checked are
// the viewer's; the index's listings are read from their lines; --fix
// changes only line ends and leaves nothing more to fix.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "book_format/index_listing.h"
#include "check/book_check.h"
#include "check/book_text.h"
#include "check/findings_format.h"
#include "pc/text_file.h"

namespace folio {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "book_check_fuzzer: %s\n", what);
  std::abort();
}

// The bytes of a file with its line ends left out.
std::string WithoutLineEnds(std::string_view bytes) {
  std::string rest;
  for (const char c : bytes) {
    if (c != '\r' && c != '\n') rest.push_back(c);
  }
  return rest;
}

void CheckFindings(const Findings& findings, const BookText& text) {
  for (const Finding& finding : findings) {
    if (finding.line < 0 || static_cast<std::size_t>(finding.line) > text.raw_lines.size() + 1)
      Fail("a finding points past the end of the file");
    if (finding.line > 0 && finding.column < 1) Fail("a finding on a line has no column");
    if (finding.line < 1 || finding.column < 1) Fail("a finding is not at a line and column");
    if (finding.count < 1) Fail("a finding stands for no finding");
    if (!finding.shows_line && !finding.source_line.empty())
      Fail("a finding about the whole file carries a line");
    if (finding.shows_line && static_cast<std::size_t>(finding.line) <= text.raw_lines.size()) {
      const std::string& line = text.raw_lines[finding.line - 1];
      if (finding.source_line.size() > kSourceWidth) Fail("a finding keeps too much of its line");
      if (finding.source_cut_before + finding.source_line.size() + finding.source_cut_after !=
              line.size() ||
          line.compare(finding.source_cut_before, finding.source_line.size(),
                       finding.source_line) != 0)
        Fail("a finding carries another line than its own");
    }
    if (finding.message.empty()) Fail("a finding says nothing");
    const std::string json = FindingAsJson(finding, "");
    if (json.find('\n') != json.size() - 1) Fail("a JSON finding is not one line");
  }
  // The checker stops at its bound, past it by no more than one command's
  // findings and the one that says it stopped.
  if (findings.size() > kMostFindingsOfAFile + 16) Fail("findings go on past their bound");
}

// The lines the checker reads are the viewer's, as far as it reads them.
void CheckLines(const BookText& text, std::string_view bytes) {
  if (text.lines.size() > kMostLinesChecked || text.raw_lines.size() != text.lines.size())
    Fail("more lines are kept than are checked");
  const std::optional<std::string> fixed = FixedLineEnds(bytes);
  TextReader reader(fixed.value_or(std::string(bytes)));
  for (const std::string& line : text.lines) {
    if (reader.Eof() || reader.ReadLine() != line) Fail("a line is not the one the viewer reads");
  }
}

// The index's listings are read from the line itself: the entry's number
// and the page are digits of the line at their columns, the title a part of
// it.
void CheckIndexListings(const BookText& text) {
  for (const std::string& line : text.lines) {
    const std::optional<IndexListing> listing = ReadIndexListing(line);
    if (!listing) continue;
    if (listing->typed.empty() || listing->typed_column < 1 ||
        line.compare(listing->typed_column - 1, listing->typed.size(), listing->typed) != 0)
      Fail("an entry's number is not where the listing says");
    if (listing->page &&
        (listing->page_column <= listing->typed_column || listing->page_column > line.size() ||
         line[listing->page_column - 1] < '0' || line[listing->page_column - 1] > '9'))
      Fail("a listed page is not where the listing says");
    if (!listing->title.empty() && line.find(listing->title) == std::string::npos)
      Fail("a listing's title is not part of its line");
  }
}

void CheckFix(std::string_view bytes) {
  const std::optional<std::string> fixed = FixedLineEnds(bytes);
  if (!fixed) return;
  if (FixedLineEnds(*fixed)) Fail("--fix leaves LF line ends behind");
  if (WithoutLineEnds(*fixed) != WithoutLineEnds(bytes)) Fail("--fix changes more than line ends");
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace folio;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const BookText text = ReadBookText("0", bytes);
  CheckLines(text, bytes);
  for (const BookFileKind kind : {BookFileKind::kPage, BookFileKind::kIndex, BookFileKind::kChart})
    CheckFindings(CheckBookFile("0", kind, bytes), text);
  CheckIndexListings(text);
  CheckFix(bytes);
  return 0;
}
