#include "hosts/window/monitor_colours.h"

#include <algorithm>
#include <cstddef>

#include "pc/cga_palette.h"

namespace folio {

namespace {

// Phosphors at full brightness: P1 green and P3 amber as emulators and
// photographs of those tubes commonly show them, and P4 white a little
// short of pure white, as the bluish-white tube never glared.
constexpr Rgb kGreen{0x33, 0xFF, 0x33};
constexpr Rgb kAmber{0xFF, 0xB0, 0x00};
constexpr Rgb kWhitePhosphor{0xE0, 0xE0, 0xE0};
constexpr int kDimmest = 0x55;  // the CGA's dark grey
constexpr int kFull = 255;

Rgb Phosphor(Monitor monitor) {
  switch (monitor) {
    case Monitor::kGreen:
      return kGreen;
    case Monitor::kAmber:
      return kAmber;
    default:
      return kWhitePhosphor;
  }
}

// Rec. 601 luma, 0 to 255: the brightness a composite signal carries.
int Luma(Rgb colour) {
  return (299 * colour.red + 587 * colour.green + 114 * colour.blue + 500) / 1000;
}

uint8_t Shade(uint8_t channel, int brightness) {
  return static_cast<uint8_t>((channel * brightness + kFull / 2) / kFull);
}

}  // namespace

uint32_t MonitorColour(Monitor monitor, int number) {
  const Rgb cga = kCgaColours[static_cast<std::size_t>(number & 15)];
  if (monitor == Monitor::kColour) return OpaqueArgb(cga);
  const int luma = Luma(cga);
  const int brightness = luma == 0 ? 0 : std::max(luma, kDimmest);
  const Rgb phosphor = Phosphor(monitor);
  return OpaqueArgb({Shade(phosphor.red, brightness), Shade(phosphor.green, brightness),
                     Shade(phosphor.blue, brightness)});
}

}  // namespace folio
