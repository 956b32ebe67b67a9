#include "check/chart_check.h"

#include <string>

namespace folio {

void CheckChart(const BookText& text, Findings& findings) {
  if (text.lines.size() <= kChartLines) return;
  const std::size_t beyond = text.lines.size() - kChartLines;
  findings.push_back(text.At(kChartLines + 1, 1, Severity::kWarning,
                             "a chart shows at most " + std::to_string(kChartLines) +
                                 " lines: this one and the " + std::to_string(beyond - 1) +
                                 " after it are printed but never shown"));
}

}  // namespace folio
