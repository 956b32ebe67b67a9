#pragma once

namespace folio {

// sysexits.h's codes for the endings that are folio's own.
inline constexpr int kStatusUsage = 64;
inline constexpr int kStatusDataError = 65;
inline constexpr int kStatusNoInput = 66;
inline constexpr int kStatusUnavailable = 69;
inline constexpr int kStatusCantCreate = 73;
inline constexpr int kStatusIoError = 74;
inline constexpr int kStatusSoftware = 70;

}  // namespace folio
