/*
 * Keeps the non-empty chart names of kGotoEntries in table order: "parts", then "spokes".
 */
#include "book_format/book_index.h"

namespace folio {

std::vector<std::string_view> ChartsOfTheIndex() {
  std::vector<std::string_view> charts;
  for (const GotoEntry& entry : kGotoEntries) {
    if (!entry.chart.empty()) charts.push_back(entry.chart);
  }
  return charts;
}

}  // namespace folio
