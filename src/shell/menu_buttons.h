#pragma once

#include <cstdint>
#include <string_view>

#include "book_format/menu_bar_rows.h"

namespace folio {

// Command codes: the command_key values DispatchCommand acts on. HELP, BACK
// and NEXT share the scan codes of F1, Up and Down.
inline constexpr uint8_t kHelpCommand = ';';
inline constexpr uint8_t kBackCommand = 'H';
inline constexpr uint8_t kNextCommand = 'P';
inline constexpr uint8_t kResumeCommand = 'R';
inline constexpr uint8_t kQuitCommand = 'Q';
inline constexpr uint8_t kGoToCommand = 'G';
inline constexpr uint8_t kSearchCommand = 'S';
inline constexpr uint8_t kOrderCommand = 'O';
inline constexpr uint8_t kColourCommand = 'C';

inline constexpr uint8_t kFirstButton = 1;
inline constexpr uint8_t kLastButton = 8;
// The button selected at start-up: NEXT.
inline constexpr uint8_t kStartingButton = 3;
// The first page whose button 7 offers ORDER in place of SEARCH.
inline constexpr int16_t kFirstOrderPage = 57;

// The bar: a frame along the bottom of the screen (rows kMenuBarTop to
// kMenuBarBottom), cells between dividers at x = 80 k, labels on one text
// row.
inline constexpr int16_t kBarInsideTop = kMenuBarTop + 1;
inline constexpr int16_t kBarInsideBottom = kMenuBarBottom - 1;
inline constexpr int16_t kCellWidth = 80;
inline constexpr int16_t kLabelY = 190;
inline constexpr int16_t kHighlightTop = 189;
inline constexpr int16_t kHighlightBottom = 197;

struct MenuButton {
  std::string_view label;  // leading blanks are part of it
  int16_t label_x;
  int16_t highlight_left;
  int16_t highlight_right;
  uint8_t command;  // what Enter runs
};

// Button 1..8 as it stands on `current_page` (button 7 depends on it).
MenuButton ButtonOnPage(uint8_t button, int16_t current_page);

}  // namespace folio
