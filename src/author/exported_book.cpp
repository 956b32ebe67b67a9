/*
 * ExportedBook paints the wanted pictures and, when the book has the index file, the index
 * picture, then builds one BookDocument in a fixed order: pages other than help, the index, each
 * chart whose file exists, and help last. The anchors every part will carry are gathered before
 * any part is built, so IndexPart links an entry only when its target is in the document.
 * FindIndexLine ties each GotoEntry to a drawn index line and supplies the link positions, chart
 * headings and chapter titles. Chapters is built last from the finished parts through book.Find,
 * so no chapter points at a part that is absent.
 */
#include "author/exported_book.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "author/index_lines.h"
#include "author/rendered_pages.h"
#include "book_format/book_index.h"
#include "pc/cp437_text.h"
#include "textdocs/chart_memory.h"
#include "textdocs/chart_viewer.h"

namespace folio {

namespace {

// The part an entry leads to: its page's or its chart's file name.
std::string EntryAnchor(const GotoEntry& entry) {
  // A chart entry is named by its chart file; any other entry is named by its page's picture name.
  return entry.chart.empty() ? PictureName(entry.page) : std::string(entry.chart);
}

// Phrase used only on the extra lines added for entries the index page does not list.
std::string EntryLeadsTo(const GotoEntry& entry) {
  return entry.chart.empty() ? "page " + PictureName(entry.page)
                             : "the chart " + std::string(entry.chart);
}

// Each drawn word line becomes one unlinked line in drawing order, so a line number from
// FindIndexLine indexes part.lines directly.
DocumentPart PicturePart(DocumentPart::Kind kind, const RenderedPage& page, std::string heading) {
  DocumentPart part;
  part.kind = kind;
  part.anchor = PictureName(page.number);
  part.heading = std::move(heading);
  part.picture = page.pixels;
  for (const std::string& words : page.words) part.lines.push_back({words, {}});
  return part;
}

// The index's words with its entries as links; entries it does not list
// follow them, each on a line of its own.
DocumentPart IndexPart(const RenderedPage& index, const std::vector<std::string>& anchors) {
  // The index's drawn words come first in part.lines, so listed->line below points at the very
  // line that lists the entry.
  DocumentPart part = PicturePart(DocumentPart::Kind::kIndex, index, "Index");
  bool unlisted = false;
  for (const GotoEntry& entry : kGotoEntries) {
    const std::string anchor = EntryAnchor(entry);
    // A listed entry whose page or chart is not exported stays plain text rather than becoming a
    // dead link.
    const bool present = std::find(anchors.begin(), anchors.end(), anchor) != anchors.end();
    const std::optional<IndexLine> listed = FindIndexLine(index.words, entry);
    if (listed) {
      if (present) part.lines[listed->line].link = anchor;
      continue;
    }
    // The heading is added once, before the first unlisted entry, and only if such an entry
    // exists.
    if (!unlisted) part.lines.push_back({"Entries the index page does not list:", {}});
    unlisted = true;
    part.lines.push_back({std::string(entry.typed) + "  leads to " + EntryLeadsTo(entry),
                          present ? anchor : std::string()});
  }
  return part;
}

// A chart headed as the index lists it, or by its file's name.
DocumentPart ChartPart(const GotoEntry& entry, const std::vector<std::string>& index_words,
                       const BookFiles& files) {
  // The chart's lines come from its file as LoadChart reads it; only the first line_count are used
  // below.
  ChartMemory chart;
  LoadChart(entry.chart, chart, files);
  DocumentPart part;
  part.kind = DocumentPart::Kind::kChart;
  part.anchor = std::string(entry.chart);
  const std::optional<IndexLine> listed = FindIndexLine(index_words, entry);
  // The index's title is used when the index lists the entry with a non-empty title; otherwise the
  // heading is "Chart " followed by the file name.
  part.heading = listed && !listed->title.empty() ? listed->title : "Chart " + part.anchor;
  for (int16_t i = 0; i < chart.line_count; ++i)
    part.lines.push_back({chart.lines[static_cast<std::size_t>(i)], {}});
  return part;
}

std::vector<DocumentChapter> Chapters(const BookDocument& book,
                                      const std::vector<std::string>& index_words) {
  std::vector<DocumentChapter> chapters;
  // Looked up before the loop so Index can be appended after every entry's chapter.
  const DocumentPart* index = book.Find(std::string(kGotoFileName));
  for (const GotoEntry& entry : kGotoEntries) {
    const std::string anchor = EntryAnchor(entry);
    // Entries whose part was not exported, such as a missing chart or page, get no chapter.
    if (book.Find(anchor) == nullptr) continue;
    // The outline is what the index page lists, and nothing it does not.
    const std::optional<IndexLine> listed = FindIndexLine(index_words, entry);
    if (!listed) continue;
    const std::string title = Cp437ToUtf8(listed->title);
    // For example, typed "3" with title "Maps" gives "3. Maps"; an empty title gives just "3.".
    chapters.push_back(
        {std::string(entry.typed) + "." + (title.empty() ? "" : " " + title), anchor});
  }
  if (index != nullptr) chapters.push_back({"Index", index->anchor});
  if (book.Find(std::string(kHelpFileName)) != nullptr)
    chapters.push_back({"Help", std::string(kHelpFileName)});
  return chapters;
}

}  // namespace

BookDocument ExportedBook(BookFiles& files, const std::string& title,
                          const std::vector<int>& wanted) {
  // Throws the run-time error of any page whose script fails, so no document is built then.
  const std::vector<RenderedPage> pictures = PaintPictures(files, wanted);
  std::optional<RenderedPage> index;
  if (files.Exists(std::string(kGotoFileName))) index = PaintIndexPicture(files);

  const std::vector<std::string> no_words;
  // With no index, no_words makes every FindIndexLine miss: charts are headed by file name, no
  // chart or page line gets a link, and only Help can become a chapter.
  const std::vector<std::string>& index_words = index ? index->words : no_words;
  std::vector<const GotoEntry*> charts;
  // What the index can link to.
  std::vector<std::string> anchors;
  for (const GotoEntry& entry : kGotoEntries) {
    // Only charts whose files exist become parts and link targets.
    if (entry.chart.empty() || !files.Exists(entry.chart)) continue;
    charts.push_back(&entry);
    anchors.emplace_back(entry.chart);
  }
  // Picture anchors include help when it was painted, so the index can link to it too.
  for (const RenderedPage& page : pictures) anchors.push_back(PictureName(page.number));

  BookDocument book;
  book.title = title;
  for (const RenderedPage& page : pictures) {
    if (page.number != kHelpPicture)
      book.parts.push_back(
          PicturePart(DocumentPart::Kind::kPage, page, "Page " + PictureName(page.number)));
  }
  if (index) book.parts.push_back(IndexPart(*index, anchors));
  for (const GotoEntry* chart : charts) book.parts.push_back(ChartPart(*chart, index_words, files));
  for (const RenderedPage& page : pictures) {
    if (page.number == kHelpPicture)
      book.parts.push_back(PicturePart(DocumentPart::Kind::kHelp, page, "Help"));
  }
  // Built after all parts exist, because Chapters keeps only anchors that book.Find can locate.
  book.chapters = Chapters(book, index_words);
  return book;
}

}  // namespace folio
