#pragma once

#include <array>
#include <cstdint>

namespace folio {

struct Rgb {
  uint8_t red, green, blue;
  constexpr bool operator==(const Rgb&) const = default;
};

// The sixteen colours of the CGA, by number: what lit pixels show in after
// the colour picker, in shots and in the window alike.
inline constexpr std::array<Rgb, 16> kCgaColours{{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The same colour packed as opaque 0xAARRGGBB, the way 32-bit pixels hold it.
constexpr uint32_t OpaqueArgb(Rgb colour) {
  return 0xFF000000u | uint32_t{colour.red} << 16 | uint32_t{colour.green} << 8 | colour.blue;
}
static_assert(OpaqueArgb(kCgaColours[6]) == 0xFFAA5500u);

}  // namespace folio
