/*
 * Compares what the index page lists with the viewer's goto entries and the files the book has.
 * ListedLines uses the page walk only to find the index's text blocks, and reads their rows as
 * listings. CheckIndexEntries checks each entry where it is first listed. It then reports every
 * goto entry whose target file is missing: at its listing if it has one, otherwise in a single
 * whole-file error that names all of them.
 */
#include "check/index_check.h"

#include <string>
#include <vector>

#include "book_format/block_ends.h"
#include "book_format/book_index.h"
#include "book_format/book_pages.h"
#include "book_format/index_listing.h"
#include "check/page_check.h"
#include "check/text_pieces.h"

namespace folio {

namespace {

// The name looked up among the book's files: the chart's own name when the entry has one,
// otherwise its page's file name.
std::string TargetOf(const GotoEntry& entry) {
  return entry.chart.empty() ? PageFileName(entry.page) : std::string(entry.chart);
}

std::string LeadsTo(const GotoEntry& entry) {
  return entry.chart.empty() ? "page " + PageFileName(entry.page)
                             : "the chart " + Quoted(entry.chart);
}

// An entry as the index page draws it: the line of the file and what it says.
struct ListedLine {
  std::size_t line = 0;
  IndexListing listing;
};

// The listings among the rows the index page's text blocks draw; the other
// lines of the file (notes, commands, numbers) are not on the screen.
std::vector<ListedLine> ListedLines(const BookText& index) {
  // The walk's findings are thrown away here; only its segments are used, to know which lines lie
  // inside text blocks.
  Findings scratch;
  std::vector<ListedLine> listed;
  for (const PageSegment& segment : CheckPageScript(index, PageKind::kIndex, scratch)) {
    if (segment.layout->command != PageCommand::kTextBlock) continue;
    // Segment line numbers count from 1, and the segment's first line is the text command itself,
    // so the block's rows begin at index 1.
    for (std::size_t n = 1; n < segment.lines.size(); ++n) {
      const std::string& row = index.lines[segment.lines[n] - 1];
      if (row == kTextBlockEnd) continue;
      if (const auto listing = ReadIndexListing(row))
        listed.push_back({segment.lines[n], *listing});
    }
  }
  return listed;
}

// Matches on the typed text alone and returns the first listing, so a caller can spot a repeat by
// comparing addresses.
const ListedLine* FindListed(const std::vector<ListedLine>& listed, const GotoEntry& entry) {
  for (const ListedLine& line : listed) {
    if (line.listing.typed == entry.typed) return &line;
  }
  return nullptr;
}

std::string EntryNumbers() {
  return std::string(kGotoEntries.front().typed) + " to " + std::string(kGotoEntries.back().typed);
}

// A listing with no page number is never checked further, whether or not its entry is known.
void CheckListedLine(const BookText& index, const ListedLine& listed, Findings& findings) {
  const IndexListing& listing = listed.listing;
  const GotoEntry* entry = EntryTyped(listing.typed);
  if (entry == nullptr) {
    // A number written as a listing (a page at its end), not any number.
    if (!listing.page) return;
    findings.push_back(index.At(listed.line, listing.typed_column, Severity::kWarning,
                                "the index lists entry " + std::string(listing.typed) +
                                    ", which folio does not have (its entries are " +
                                    EntryNumbers() +
                                    "): typing it goes back to the page the reader was on"));
    return;
  }
  if (!listing.page) return;
  // A chart entry is warned about whenever any page is listed beside it; a page entry only when
  // the listed number differs.
  if (!entry->chart.empty()) {
    findings.push_back(index.At(listed.line, listing.page_column, Severity::kWarning,
                                "entry " + std::string(entry->typed) + " is listed at page " +
                                    std::to_string(*listing.page) + ", but it opens " +
                                    LeadsTo(*entry)));
  } else if (*listing.page != entry->page) {
    findings.push_back(index.At(listed.line, listing.page_column, Severity::kWarning,
                                "entry " + std::string(entry->typed) + " is listed at page " +
                                    std::to_string(*listing.page) + ", but folio shows page " +
                                    PageFileName(entry->page) + " when it is chosen"));
  }
}

}  // namespace

void CheckIndexEntries(const BookFiles& files, const std::optional<BookText>& index,
                       Findings& findings) {
  // With no index page nothing is listed, so every entry with a missing target ends up in the
  // whole-file finding.
  const std::vector<ListedLine> listed = index ? ListedLines(*index) : std::vector<ListedLine>{};
  for (const ListedLine& line : listed) {
    // An entry listed twice is checked where it is first listed.
    const GotoEntry* entry = EntryTyped(line.listing.typed);
    // Only known entries are deduplicated: each row naming an entry the viewer lacks is checked,
    // so a repeated unknown entry is warned about every time.
    if (entry != nullptr && FindListed(listed, *entry) != &line) continue;
    CheckListedLine(*index, line, findings);
  }
  std::vector<const GotoEntry*> unlisted;
  for (const GotoEntry& entry : kGotoEntries) {
    if (files.Exists(TargetOf(entry))) continue;
    const ListedLine* line = FindListed(listed, entry);
    if (line == nullptr) {
      unlisted.push_back(&entry);
      continue;
    }
    // A found listing means `listed` is non-empty, which only happens when there is an index page,
    // so `index` holds a value here.
    findings.push_back(index->At(line->line, line->listing.typed_column, Severity::kError,
                                 "index entry " + std::string(entry.typed) + " leads to " +
                                     LeadsTo(entry) +
                                     ", which the book does not have: folio stops with run-time "
                                     "error 2 when it is chosen"));
  }
  if (unlisted.empty()) return;
  std::string list;
  for (const GotoEntry* entry : unlisted) {
    // Three entries A, B and C give "A (…), B (…) and C (…)"; a single entry gets no separator at
    // all.
    if (!list.empty()) list += entry == unlisted.back() ? " and " : ", ";
    list += std::string(entry->typed) + " (" + LeadsTo(*entry) + ")";
  }
  const bool one = unlisted.size() == 1;
  // With no index page, the finding is placed on the goto file's name instead.
  findings.push_back(WholeFileFinding(
      index ? index->file : std::string(kGotoFileName), Severity::kError,
      std::string(one ? "entry " : "entries ") + list + (one ? " is" : " are") +
          " not listed on the index page, but typing " + (one ? "it" : "one") +
          " still opens a file the book does not have: folio stops with run-time error 2"));
}

}  // namespace folio
