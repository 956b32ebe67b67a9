/*
 * MissingParts lists the missing page files in runs, then each index chart whose file is missing,
 * and joins everything with Listed into one phrase.
 */
#include "author/missing_parts.h"

#include <string_view>
#include <vector>

#include "book_format/book_index.h"
#include "book_format/book_pages.h"

namespace folio {

namespace {

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Joins items as "a", "a and b" or "a, b and c"; an empty list gives an empty string.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// The missing pages in runs: "5", "60 to 77".
std::vector<std::string> MissingPageRuns(const BookFiles& files, int& count) {
  std::vector<std::string> runs;
  count = 0;
  for (int16_t page = kFirstPage; page <= kLastPage; ++page) {
    if (files.Exists(PageFileName(page))) continue;
    // The run grows while the next page is also missing, stopping at kLastPage.
    int16_t last = page;
    while (last < kLastPage && !files.Exists(PageFileName(static_cast<int16_t>(last + 1)))) ++last;
    runs.push_back(last == page ? PageFileName(page)
                                : PageFileName(page) + " to " + PageFileName(last));
    // For example, missing pages 60 to 77 form one run that adds 18 to count.
    count += last - page + 1;
    // Skips past the run; the loop's increment then moves on to the page after it, which exists.
    page = last;
  }
  return runs;
}

}  // namespace

std::string MissingParts(const BookFiles& files) {
  std::vector<std::string> parts;
  int pages = 0;
  const std::vector<std::string> runs = MissingPageRuns(files, pages);
  // "page" is singular only when exactly one page is missing in total, not merely one run.
  if (!runs.empty()) parts.push_back((pages == 1 ? "page " : "pages ") + Listed(runs));
  for (const std::string_view chart : ChartsOfTheIndex()) {
    if (!files.Exists(chart)) parts.push_back("the chart \"" + std::string(chart) + "\"");
  }
  return Listed(parts);
}

}  // namespace folio
