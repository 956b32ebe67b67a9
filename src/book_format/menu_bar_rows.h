#pragma once

#include <cstdint>

namespace folio {

// The menu bar's frame covers these rows at the bottom of every page, over
// whatever the page drew there. Help and the index are shown without it.
inline constexpr int16_t kMenuBarTop = 187;
inline constexpr int16_t kMenuBarBottom = 199;

}  // namespace folio
