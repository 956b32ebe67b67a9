#pragma once

#include <cstdint>
#include <string>

#include "pc/surface.h"

namespace folio {

// Pages 0..77 as 0..100 per cent: page * 13 div 10.
constexpr int16_t ProgressPercent(int16_t page) { return static_cast<int16_t>(page * 13 / 10); }

// "0 %" .. "100 %".
std::string ProgressFigureText(int16_t page);

// Clears the figure's place between the dialog's two text blocks and draws
// the figure for `page` there at size 2.
void DrawProgressFigure(Surface& screen, int16_t page);

}  // namespace folio
