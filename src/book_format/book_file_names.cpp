/*
 * Builds the lists of book file names from the page numbers, the help and goto scripts and the
 * index's charts; the viewer's list adds "resume", and the marker list is only page 0, help and
 * goto.
 */
#include "book_format/book_file_names.h"

#include "book_format/book_index.h"
#include "book_format/book_pages.h"

namespace folio {

std::vector<std::string> BookFileNames() {
  std::vector<std::string> names;
  // Pages come first, in book order, "0" to "77".
  for (int16_t page = kFirstPage; page <= kLastPage; ++page) names.push_back(PageFileName(page));
  names.emplace_back(kHelpFileName);
  names.emplace_back(kGotoFileName);
  for (std::string_view chart : ChartsOfTheIndex()) names.emplace_back(chart);
  return names;
}

std::vector<std::string> ViewerFileNames() {
  std::vector<std::string> names = BookFileNames();
  names.emplace_back(kResumeFileName);
  return names;
}

std::vector<std::string> BookMarkerNames() {
  return {PageFileName(kFirstPage), std::string(kHelpFileName), std::string(kGotoFileName)};
}

}  // namespace folio
