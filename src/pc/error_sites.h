#pragma once

#include "pc/runtime_error.h"

namespace folio {

// The places named in run-time error reports: one segment for each unit of
// the PC (files, printer, heap), one offset for each operation, so that a
// report tells which operation failed.
inline constexpr uint16_t kFilesSegment = 0x0B2E;
inline constexpr uint16_t kPrinterSegment = 0x0A94;
inline constexpr uint16_t kHeapSegment = 0x0C12;

inline constexpr ErrorSite kSiteOpenText{kFilesSegment, 0x0061};
inline constexpr ErrorSite kSiteReadText{kFilesSegment, 0x00C4};
inline constexpr ErrorSite kSitePrinterOpen{kPrinterSegment, 0x0032};
inline constexpr ErrorSite kSitePrinterWrite{kPrinterSegment, 0x0107};
inline constexpr ErrorSite kSiteHeap{kHeapSegment, 0x0158};

}  // namespace folio
