/*
 * Warns when a chart has more lines than the chart viewer shows.
 */
#include "check/chart_check.h"

#include <string>

#include "book_format/chart_lines.h"

namespace folio {

void CheckChart(const BookText& text, Findings& findings) {
  const std::size_t shown = kChartLines;
  if (text.lines.size() <= shown) return;
  const std::size_t beyond = text.lines.size() - shown;
  // For example, two lines beyond kChartLines give one warning at line kChartLines + 1 naming "the
  // 1 after it".
  findings.push_back(text.At(shown + 1, 1, Severity::kWarning,
                             "a chart shows at most " + std::to_string(shown) +
                                 " lines: this one and the " + std::to_string(beyond - 1) +
                                 " after it are printed but never shown"));
}

}  // namespace folio
