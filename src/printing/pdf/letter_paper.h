#pragma once

// US letter, the sheet both of folio's PDFs are laid out on, in points.

namespace folio {

inline constexpr double kPointsPerInch = 72;
inline constexpr double kLetterWidth = 8.5 * kPointsPerInch;
inline constexpr double kLetterHeight = 11 * kPointsPerInch;

}  // namespace folio
