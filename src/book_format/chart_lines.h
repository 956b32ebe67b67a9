#pragma once

namespace folio {

// A chart shows at most this many lines: the chart viewer reads no more of
// its file (printing reads the whole file).
inline constexpr int kChartLines = 60;

}  // namespace folio
