/*
 * Checks a whole book by reading each file the way the viewer does. CheckBook first reports names
 * that differ only in case and runs of missing pages. It then reads every expected file in
 * BookFileNames order, sharing one PaintingRoom, and keeps the index text for CheckIndexEntries at
 * the end. CheckBookFile checks one file: ReadBookText's findings come first, then an empty-file
 * warning, or the chart checks or the page-script and painting checks. It then adds the cap error,
 * sorts the findings and folds repeats.
 */
#include "check/book_check.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "book_format/book_file_names.h"
#include "book_format/book_index.h"
#include "book_format/book_pages.h"
#include "check/book_text.h"
#include "check/chart_check.h"
#include "check/index_check.h"
#include "check/page_check.h"
#include "check/page_painting_check.h"
#include "check/repeated_findings.h"
#include "check/text_pieces.h"
#include "pc/dos_names.h"

namespace folio {

namespace {

void CheckCaseClashes(const BookFiles& files, Findings& findings) {
  const std::vector<std::string> present = files.Names();
  // Returns early when HasCaseTwins finds nothing among the present names, so an ordinary book
  // skips the per-name search.
  if (!HasCaseTwins(present)) return;
  for (const std::string& wanted : BookFileNames()) {
    // Each expected name is passed alone, so each clash is reported under the one name the book
    // should have.
    const std::vector<std::string> one{wanted};
    if (const auto clash = FindCaseClash(one, present)) {
      findings.push_back(WholeFileFinding(clash->first, Severity::kError,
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
    // Extends the run over the missing pages that follow. For example, if pages 5, 6 and 7 are
    // missing, last ends at 7 and one finding says "pages 5 to 7 … (3 files)".
    int16_t last = page;
    while (last < kLastPage && !files.Exists(PageFileName(static_cast<int16_t>(last + 1)))) ++last;
    findings.push_back(WholeFileFinding(
        PageFileName(page), Severity::kError,
        last == page ? "page " + std::to_string(page) +
                           " is missing: folio stops with run-time error 2 when it is shown"
                     : "pages " + std::to_string(page) + " to " + std::to_string(last) +
                           " are missing (" + std::to_string(last - page + 1) +
                           " files): folio stops with run-time error 2 when one is shown"));
    // Resumes after the run. Without this, every page inside a run would get a finding of its own
    // as well.
    page = last;
  }
}

// Charts are matched by exact name against the index entries. Any other name counts as a page.
BookFileKind KindOf(std::string_view name) {
  if (name == kHelpFileName) return BookFileKind::kHelp;
  if (name == kGotoFileName) return BookFileKind::kIndex;
  for (const GotoEntry& entry : kGotoEntries) {
    if (entry.chart == name) return BookFileKind::kChart;
  }
  return BookFileKind::kPage;
}

// A chart would map to kPage here, but CheckBookFile routes charts away before calling this.
PageKind PageKindOf(BookFileKind kind) {
  return kind == BookFileKind::kHelp    ? PageKind::kHelp
         : kind == BookFileKind::kIndex ? PageKind::kIndex
                                        : PageKind::kPage;
}

// A file with nothing but blanks and line ends draws nothing at all.
bool IsEmpty(const BookText& text) {
  // Only blanks count as empty, not tabs. A file with no lines at all, zero bytes, counts as empty
  // too.
  return std::all_of(text.lines.begin(), text.lines.end(), [](const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
  });
}

void Append(Findings& to, Findings from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

Findings CheckBookFile(std::string name, BookFileKind kind, std::string_view bytes) {
  // A room made for this one file; CheckBook passes one shared room instead.
  PaintingRoom room;
  return CheckBookFile(std::move(name), kind, bytes, room);
}

Findings CheckBookFile(std::string name, BookFileKind kind, std::string_view bytes,
                       PaintingRoom& room) {
  BookText text = ReadBookText(std::move(name), bytes);
  Findings findings = std::move(text.findings);
  // The empty warning is given only when reading the text found nothing wrong. It returns at once,
  // so the sort and fold are skipped.
  if (findings.empty() && IsEmpty(text)) {
    findings.push_back(WholeFileFinding(text.file, Severity::kWarning,
                                        kind == BookFileKind::kChart
                                            ? "the chart is empty: it shows no line"
                                            : "the file is empty: the page shows nothing"));
    return findings;
  }
  if (kind == BookFileKind::kChart) {
    CheckChart(text, findings);
  } else {
    const PageKind page_kind = PageKindOf(kind);
    const std::vector<PageSegment> segments = CheckPageScript(text, page_kind, findings);
    CheckPagePainting(text, page_kind, segments, findings, room);
  }
  // ReadBookText stops looking at lines once this many findings exist, so reaching the count means
  // the file was not checked to its end.
  if (findings.size() >= kMostFindingsOfAFile) {
    findings.push_back(WholeFileFinding(text.file, Severity::kError,
                                        "folio check stops looking at this file after " +
                                            std::to_string(kMostFindingsOfAFile) +
                                            " findings: mend those and check it again"));
  }
  // In the order of the file, as an editor walks them, what is said of the
  // whole file first.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    // shows_line false sorts before true, so whole-file findings lead. The stable sort keeps
    // findings at the same place in the order they were made.
    return std::tuple(a.shows_line, a.line, a.column) < std::tuple(b.shows_line, b.line, b.column);
  });
  return FoldRepeatedFindings(std::move(findings));
}

Findings CheckBook(const BookFiles& files) {
  Findings findings;
  CheckCaseClashes(files, findings);
  CheckPages(files, findings);
  std::optional<BookText> index;
  const std::vector<std::string> present = files.Names();
  // One room is shared by every file of the book.
  PaintingRoom room;
  for (const std::string& name : BookFileNames()) {
    std::string bytes;
    const FileReadOutcome read = files.Read(name, bytes);
    if (read.code != 0) {
      // Missing pages are reported above, in runs, and missing charts with the
      // index entries that open them.
      const BookFileKind kind = KindOf(name);
      const bool elsewhere = kind == BookFileKind::kPage || kind == BookFileKind::kChart;
      // Exists tells an unreadable file from a missing one. Help and index get a finding either
      // way; a page or chart gets one only when it is present but unreadable.
      if (!elsewhere || files.Exists(name)) {
        findings.push_back(WholeFileFinding(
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
    // Stays empty when the index could not be read, and CheckIndexEntries gets that empty
    // optional.
    if (kind == BookFileKind::kIndex) index = ReadBookText(spelt, bytes);
    Append(findings, CheckBookFile(spelt, kind, bytes, room));
  }
  // Runs after the loop, so findings about index entries come after those about the files.
  CheckIndexEntries(files, index, findings);
  return findings;
}

}  // namespace folio
