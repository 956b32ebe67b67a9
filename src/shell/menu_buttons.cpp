/*
 * Holds the eight buttons in a table indexed from kFirstButton, each with its label, positions and
 * command. ButtonOnPage swaps ORDER in for SEARCH on button 7 from kFirstOrderPage onward.
 */
#include "shell/menu_buttons.h"

#include <array>

namespace folio {
namespace {

constexpr std::array<MenuButton, kLastButton> kButtons{{
    {" HELP", 17, 2, 78, kHelpCommand},
    {"BACK", 103, 82, 158, kBackCommand},
    {" NEXT", 175, 162, 238, kNextCommand},
    {"RESUME", 252, 242, 318, kResumeCommand},
    {"QUIT", 340, 322, 398, kQuitCommand},
    {"GOTO", 423, 402, 478, kGoToCommand},
    {"SEARCH", 494, 482, 558, kSearchCommand},
    {" COLOR", 570, 562, 637, kColourCommand},  // stops short of the frame
}};
constexpr MenuButton kOrderButton{"ORDER", 497, 482, 558, kOrderCommand};
// The slot that shows SEARCH before kFirstOrderPage and ORDER from it on.
constexpr uint8_t kSearchOrOrderButton = 7;

}  // namespace

MenuButton ButtonOnPage(uint8_t button, int16_t current_page) {
  if (button == kSearchOrOrderButton && current_page >= kFirstOrderPage) return kOrderButton;
  // Expects button 1 to 8: button 3 reads kButtons[2], NEXT.
  return kButtons[button - kFirstButton];
}

}  // namespace folio
