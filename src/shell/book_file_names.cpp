/*
 * Builds two name lists: every file the viewer opens or writes, in the order pages, help, goto,
 * index charts and resume; and the three names that mark a folder as a book.
 */
#include "shell/book_file_names.h"

#include "page/book_pages.h"
#include "shell/goto_index.h"
#include "shell/menu_loop.h"
#include "shell/resume.h"

namespace folio {

std::vector<std::string> ViewerFileNames() {
  std::vector<std::string> names;
  // One name per page, from kFirstPage through kLastPage inclusive.
  for (int16_t page = kFirstPage; page <= kLastPage; ++page) names.push_back(PageFileName(page));
  names.emplace_back(kHelpFileName);
  names.emplace_back(kGotoFileName);
  for (std::string_view chart : ChartsOfTheIndex()) names.emplace_back(chart);
  names.emplace_back(kResumeFileName);
  return names;
}

std::vector<std::string> BookMarkerNames() {
  return {PageFileName(kFirstPage), std::string(kHelpFileName), std::string(kGotoFileName)};
}

}  // namespace folio
