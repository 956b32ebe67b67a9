#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/pc.h"

namespace folio {

inline constexpr int16_t kLastPage = 77;
inline constexpr uint8_t kNoKey = '~';  // no key read yet; runs no command
inline constexpr std::size_t kMaxStringLength = 80;

// What the page display keeps from one page to the next for the whole run.
struct PageMemory {
  uint8_t fill_pattern = 0;                    // set only by "ch"
  std::array<int16_t, 4> remembered_box{};     // x1, y1, x2, y2 of the last "KB"
};

// The chart viewer's table: only ever overwritten, never cleared.
inline constexpr int kChartCapacity = 60;
struct ChartMemory {
  std::array<std::string, kChartCapacity> lines;  // entries 1..60 at [0..59]
  int16_t line_count = 0;
  int16_t bottom_line = 20;
  std::string file_name;  // ChartFile's binding, kept for printing
};

// The viewer's shared state; start-up gives it its starting values.
struct State {
  int16_t current_page = 0;
  std::string file_name;   // next page or chart file to open
  std::string page_file;   // the name PageFile is bound to
  uint8_t selected_button = 3;
  uint8_t command_key = 0;
  std::string input_line;
  std::string search_phrase;  // never holds a..z
  int16_t colour_choice = 0;
  int16_t graph_driver = 1;
  int16_t graph_mode = 4;
  std::string resume_file = "resume";
  PageMemory page;
  ChartMemory chart;
};

// Everything an operation of the viewer works on: the PC and the state.
struct Viewer {
  Pc& pc;
  State state;
};

}  // namespace folio
