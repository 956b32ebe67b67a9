#include "check/book_check.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "book_format/book_file_names.h"
#include "book_format/book_index.h"
#include "book_format/book_pages.h"
#include "check/book_text.h"
#include "check/chart_check.h"
#include "check/page_check.h"
#include "check/page_painting_check.h"
#include "pc/dos_names.h"

namespace folio {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

Finding WholeFile(std::string file, Severity severity, std::string message) {
  Finding finding;
  finding.file = std::move(file);
  finding.severity = severity;
  finding.message = std::move(message);
  return finding;
}

void CheckCaseClashes(const BookFiles& files, Findings& findings) {
  const std::vector<std::string> present = files.Names();
  for (const std::string& wanted : BookFileNames()) {
    const std::vector<std::string> one{wanted};
    if (const auto clash = FindCaseClash(one, present)) {
      findings.push_back(WholeFile(clash->first, Severity::kError,
                                   Quoted(clash->first) + " and " + Quoted(clash->second) +
                                       " differ only in case: folio cannot tell which is " +
                                       Quoted(wanted) +
                                       " and refuses the book; rename or remove one"));
    }
  }
}

// Missing pages, a run of them in one finding.
void CheckPages(const BookFiles& files, Findings& findings) {
  for (int16_t page = kFirstPage; page <= kLastPage; ++page) {
    if (files.Exists(PageFileName(page))) continue;
    int16_t last = page;
    while (last < kLastPage && !files.Exists(PageFileName(static_cast<int16_t>(last + 1)))) ++last;
    findings.push_back(WholeFile(
        PageFileName(page), Severity::kError,
        last == page ? "page " + std::to_string(page) +
                           " is missing: folio stops with run-time error 2 when it is shown"
                     : "pages " + std::to_string(page) + " to " + std::to_string(last) +
                           " are missing (" + std::to_string(last - page + 1) +
                           " files): folio stops with run-time error 2 when one is shown"));
    page = last;
  }
}

// Where the index page lists an entry: the first line that begins, after
// blanks, with its number.
std::pair<std::size_t, std::size_t> EntryPlace(const BookText& index, std::string_view typed) {
  for (std::size_t n = 0; n < index.lines.size(); ++n) {
    const std::string& line = index.lines[n];
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, typed.size(), typed) != 0) continue;
    const std::size_t after = start + typed.size();
    if (after < line.size() && line[after] >= '0' && line[after] <= '9') continue;
    return {n + 1, start + 1};
  }
  return {0, 0};
}

// Each entry the index page lists that leads nowhere, at its place there;
// the entries it does not list, in one finding.
void CheckIndexEntries(const BookFiles& files, const std::optional<BookText>& index,
                       Findings& findings) {
  std::string unlisted;
  for (const GotoEntry& entry : kGotoEntries) {
    const std::string target =
        entry.chart.empty() ? PageFileName(entry.page) : std::string(entry.chart);
    if (files.Exists(target)) continue;
    const std::string leads_to =
        entry.chart.empty() ? "page " + target : "the chart " + Quoted(target);
    const auto [line, column] =
        index ? EntryPlace(*index, entry.typed) : std::pair<std::size_t, std::size_t>{0, 0};
    if (line == 0) {
      unlisted += (unlisted.empty() ? "" : ", ") + std::string(entry.typed) + " (" + leads_to + ")";
      continue;
    }
    findings.push_back(index->At(line, column, Severity::kError,
                                 "index entry " + std::string(entry.typed) + " leads to " +
                                     leads_to +
                                     ", which the book does not have: folio stops with run-time "
                                     "error 2 when it is chosen"));
  }
  if (!unlisted.empty()) {
    findings.push_back(WholeFile(std::string(kGotoFileName), Severity::kError,
                                 "index entries the page does not list still lead where folio "
                                 "says, and these lead to files the book does not have: " +
                                     unlisted));
  }
}

BookFileKind KindOf(std::string_view name) {
  if (name == kHelpFileName) return BookFileKind::kHelp;
  if (name == kGotoFileName) return BookFileKind::kIndex;
  for (const GotoEntry& entry : kGotoEntries) {
    if (entry.chart == name) return BookFileKind::kChart;
  }
  return BookFileKind::kPage;
}

PageKind PageKindOf(BookFileKind kind) {
  return kind == BookFileKind::kHelp    ? PageKind::kHelp
         : kind == BookFileKind::kIndex ? PageKind::kIndex
                                        : PageKind::kPage;
}

void Append(Findings& to, Findings from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

Findings CheckBookFile(std::string name, BookFileKind kind, std::string_view bytes) {
  BookText text = ReadBookText(std::move(name), bytes);
  Findings findings = std::move(text.findings);
  if (kind == BookFileKind::kChart) {
    CheckChart(text, findings);
  } else {
    const PageKind page_kind = PageKindOf(kind);
    const std::vector<PageSegment> segments = CheckPageScript(text, page_kind, findings);
    CheckPagePainting(text, page_kind, segments, findings);
  }
  if (findings.size() >= kMostFindingsOfAFile) {
    findings.push_back(WholeFile(text.file, Severity::kError,
                                 "folio check stops looking at this file after " +
                                     std::to_string(kMostFindingsOfAFile) +
                                     " findings: mend those and check it again"));
  }
  if (kind == BookFileKind::kChart) return findings;
  // In the order of the file, as an editor walks them.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return std::pair(a.line, a.column) < std::pair(b.line, b.column);
  });
  return findings;
}

Findings CheckBook(const BookFiles& files) {
  Findings findings;
  CheckCaseClashes(files, findings);
  CheckPages(files, findings);
  std::optional<BookText> index;
  const std::vector<std::string> present = files.Names();
  for (const std::string& name : BookFileNames()) {
    std::string bytes;
    const FileReadOutcome read = files.Read(name, bytes);
    if (read.code != 0) {
      // Missing pages are reported above, in runs, and missing charts with the
      // index entries that open them.
      const BookFileKind kind = KindOf(name);
      const bool elsewhere = kind == BookFileKind::kPage || kind == BookFileKind::kChart;
      if (!elsewhere || files.Exists(name)) {
        findings.push_back(WholeFile(
            name, Severity::kError,
            files.Exists(name) ? "cannot be read (DOS error " + std::to_string(read.code) +
                                     (read.cause.empty() ? "" : ": " + read.cause) + ")"
                               : Quoted(name) + " is missing: folio stops with run-time error 2 "
                                                "when it opens it"));
      }
      continue;
    }
    const BookFileKind kind = KindOf(name);
    // Findings name the file as the book spells it ("HELP" off a floppy).
    const std::string spelt = FindDosName(name, present).value_or(name);
    if (kind == BookFileKind::kIndex) index = ReadBookText(spelt, bytes);
    Append(findings, CheckBookFile(spelt, kind, bytes));
  }
  CheckIndexEntries(files, index, findings);
  return findings;
}

}  // namespace folio
