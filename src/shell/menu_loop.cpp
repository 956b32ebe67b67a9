#include "shell/menu_loop.h"

#include "book_format/book_pages.h"
#include "pc/key.h"
#include "search/phrase_search.h"
#include "shell/colour_picker.h"
#include "shell/goto_index.h"
#include "shell/live_view.h"
#include "shell/menu_bar.h"
#include "shell/menu_buttons.h"
#include "shell/page_view.h"
#include "shell/resume.h"
#include "textdocs/order_form.h"

namespace folio {
namespace {

// Scan codes and the letters that share them.
constexpr uint8_t kRightKey = 'M';
constexpr uint8_t kLeftKey = 'K';
constexpr uint8_t kF10Key = 'D';

enum class KeyEffect { kNone, kRunCommand, kQuit };

uint8_t ReadUpperCasedKey(Keyboard& keyboard) { return UpCase(keyboard.ReadKey()); }

// The letters and Esc, on the byte as read. A letter that names a command
// turns `key` into the command's code.
KeyEffect FirstKeyTest(uint8_t& key) {
  switch (key) {
    case kEscKey:
    case 'Q':
      return KeyEffect::kQuit;
    case 'H':
      key = kHelpCommand;
      return KeyEffect::kRunCommand;
    case 'B':
      key = kBackCommand;
      return KeyEffect::kRunCommand;
    case 'N':
      key = kNextCommand;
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
KeyEffect SecondKeyTest(uint8_t& key, State& state) {
  if (key == kRightKey) ++state.selected_button;
  if (key == kLeftKey) --state.selected_button;
  if (state.selected_button > kLastButton) state.selected_button = kFirstButton;
  if (state.selected_button == 0) state.selected_button = kLastButton;
  switch (key) {
    case kHelpCommand:
    case kNextCommand:
    case kBackCommand:
      return KeyEffect::kRunCommand;
    case kF10Key:
      return KeyEffect::kQuit;
    case kEnterKey:
      key = ButtonOnPage(state.selected_button, state.current_page).command;
      return KeyEffect::kRunCommand;
    default:
      return KeyEffect::kNone;
  }
}

// Menu passes over the painted page: draws the bar and its highlight, reads
// keys, moves the highlight, and returns the code of the command a key
// chooses. The quit keys end the program here.
uint8_t ChooseCommand(Viewer& viewer) {
  State& state = viewer.state;
  Surface& surface = viewer.pc.display.graphics;
  Keyboard& keyboard = viewer.pc.keyboard;
  for (;;) {
    DrawMenuBar(surface, state.current_page);
    HighlightSelectedButton(surface, state.selected_button, state.current_page);
    uint8_t key = ReadUpperCasedKey(keyboard);
    KeyEffect effect = FirstKeyTest(key);
    if (effect == KeyEffect::kNone) {
      if (key == kExtendedKey) key = ReadUpperCasedKey(keyboard);
      effect = SecondKeyTest(key, state);
    }
    if (effect == KeyEffect::kQuit) Quit(state.current_page, viewer.pc);
    if (effect == KeyEffect::kRunCommand) return key;
  }
}

void ShowHelp(Viewer& viewer) {
  const LiveView help(viewer, kHelpFileName,
                      [&viewer] { ShowHelpView(viewer.pc, viewer.state.page); });
  // One byte only: an extended key's scan code stays for the menu loop.
  viewer.pc.keyboard.ReadKey();
}

// Runs the command `command` and clamps the page.
void DispatchCommand(Viewer& viewer, uint8_t command) {
  State& state = viewer.state;
  Pc& pc = viewer.pc;
  pc.display.graphics.SetFillStyle(kSolidFill, 0);
  pc.display.graphics.SetColor(1);
  switch (command) {
    case kHelpCommand:
      ShowHelp(viewer);
      break;
    case kBackCommand:
      --state.current_page;
      break;
    case kNextCommand:
      ++state.current_page;
      break;
    case kResumeCommand:
      // Unchanged when there is no position to resume.
      state.current_page = ReadResumePosition(pc.files).value_or(state.current_page);
      break;
    case kQuitCommand:
      Quit(state.current_page, pc);
    case kGoToCommand:
      GoToIndex(viewer);
      break;
    case kSearchCommand:
      PhraseSearch(state.search_phrase, state.page, pc);
      break;
    case kOrderCommand:
      PrintOrderForm(pc);
      break;
    case kColourCommand:
      state.colour_choice =
          PickColour(state.colour_choice, pc.display.graphics, pc.keyboard, pc.video);
      break;
    default:
      break;  // a code no command uses
  }
  if (state.current_page > kLastPage) state.current_page = kLastPage;
  if (state.current_page < kFirstPage) state.current_page = kFirstPage;
}

}  // namespace

void MenuLoop(Viewer& viewer) {
  // Each command returns here before the next page view, so a long session
  // builds nothing up.
  State& state = viewer.state;
  for (;;) {
    uint8_t command = 0;
    {
      // Painted again, bar and highlight with it, when its file changes.
      const LiveView page(
          viewer, PageFileName(state.current_page),
          [&] { ShowPageView(viewer.pc, state.page, state.current_page); },
          [&] {
            DrawMenuBar(viewer.pc.display.graphics, state.current_page);
            HighlightSelectedButton(viewer.pc.display.graphics, state.selected_button,
                                    state.current_page);
          });
      command = ChooseCommand(viewer);
    }
    DispatchCommand(viewer, command);
  }
}

}  // namespace folio
