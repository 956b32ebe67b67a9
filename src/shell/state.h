#pragma once

#include <cstdint>
#include <string>

#include "page/page_memory.h"
#include "pc/pc.h"
#include "shell/menu_buttons.h"
#include "textdocs/chart_memory.h"

namespace folio {

// What the viewer keeps from one command to the next for the whole run;
// start-up gives it its starting values.
struct State {
  int16_t current_page = 0;
  uint8_t selected_button = kStartingButton;
  std::string search_phrase;  // never holds a..z
  int16_t colour_choice = 0;
  PageMemory page;
  ChartMemory chart;
};

// Everything a command of the menu works on: the PC and the state.
struct Viewer {
  Pc& pc;
  State state;
};

}  // namespace folio
