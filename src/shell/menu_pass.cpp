/*
 * Reads keys until one chooses a command or quits, redrawing the bar and highlight before each
 * key. The key and, in the end, the chosen command code both live in state.command_key, which
 * DispatchCommand then reads. FirstKeyTest sees the byte first, so letters are handled before the
 * extended prefix is followed. Only a zero prefix gets its scan code read in its place, and
 * SecondKeyTest then handles arrows, F1, F10 and Enter. Scan codes equal upper-case letters, so a
 * typed 'P' (or 'p') passes the first test and runs NEXT, and a typed 'D' quits as F10 does.
 */
#include "shell/menu_pass.h"

#include "platform/key.h"
#include "shell/menu.h"
#include "shell/menu_bar.h"
#include "shell/menu_buttons.h"
#include "shell/resume.h"

namespace folio {
namespace {

// Scan codes and the letters that share them.
constexpr uint8_t kRightKey = 'M';
constexpr uint8_t kLeftKey = 'K';
constexpr uint8_t kF10Key = 'D';

enum class KeyEffect { kNone, kRunCommand, kQuit };

// Upper-casing lets lower-case letters match the same cases.
uint8_t ReadUpperCasedKey(Viewer& viewer) { return UpCase(viewer.pc.keyboard.ReadKey()); }

// The letters and Esc, on the byte as read.
KeyEffect FirstKeyTest(State& state) {
  switch (state.command_key) {
    case kEscKey:
    case 'Q':
      return KeyEffect::kQuit;
    case 'H':
      state.command_key = kHelpCommand;
      return KeyEffect::kRunCommand;
    case 'B':
      state.command_key = kBackCommand;
      return KeyEffect::kRunCommand;
    case 'N':
      state.command_key = kNextCommand;
      return KeyEffect::kRunCommand;
    case kResumeCommand:
    case kSearchCommand:
    case kGoToCommand:
    case kColourCommand:
    case kOrderCommand:
      return KeyEffect::kRunCommand;
    default:
      return KeyEffect::kNone;
  }
}

// Arrows, function keys and Enter, on an extended key's scan code or on a
// byte the first test passed over.
KeyEffect SecondKeyTest(State& state) {
  // Right and Left move the highlight; the two checks below wrap it around the eight buttons.
  if (state.command_key == kRightKey) ++state.selected_button;
  if (state.command_key == kLeftKey) --state.selected_button;
  if (state.selected_button > kLastButton) state.selected_button = kFirstButton;
  // Left from button 1 gives 0, which wraps to button 8; Right from 8 gives 9, which wraps to 1
  // above.
  if (state.selected_button == 0) state.selected_button = kLastButton;
  switch (state.command_key) {
    case kHelpCommand:
    case kNextCommand:
    case kBackCommand:
      return KeyEffect::kRunCommand;
    case kF10Key:
      return KeyEffect::kQuit;
    case kEnterKey:
      // Enter runs the selected button as it stands on this page: button 7 on page 57 gives ORDER.
      state.command_key = ButtonOnPage(state.selected_button, state.current_page).command;
      return KeyEffect::kRunCommand;
    default:
      return KeyEffect::kNone;
  }
}

}  // namespace

void ChooseCommand(Viewer& viewer) {
  State& state = viewer.state;
  for (;;) {
    DrawMenuBar(viewer);
    HighlightSelectedButton(viewer);
    state.command_key = ReadUpperCasedKey(viewer);
    KeyEffect effect = FirstKeyTest(state);
    if (effect == KeyEffect::kNone) {
      // The scan code replaces the zero prefix byte in command_key.
      if (state.command_key == kExtendedKey) state.command_key = ReadUpperCasedKey(viewer);
      effect = SecondKeyTest(state);
    }
    if (effect == KeyEffect::kQuit) Quit(viewer);
    // command_key now holds the chosen command's code.
    if (effect == KeyEffect::kRunCommand) return;
  }
}

}  // namespace folio
