#pragma once

#include "pc/surface.h"

namespace folio {

// The double frame the index is shown in, drawn on the cleared screen before
// "goto" is painted inside it, in the drawing colour and line style of the
// moment.
void DrawIndexFrame(Surface& screen);

}  // namespace folio
