/*
 * Runs the command code held in state.command_key, after setting a fill of 0 and a colour of 1 so
 * that every command starts from the same drawing state. BACK and NEXT only move the page number.
 * The page left by any command is then clamped to 0 through kLastPage.
 */
#include "search/phrase_search.h"
#include "shell/colour_picker.h"
#include "shell/goto_index.h"
#include "shell/menu.h"
#include "shell/menu_buttons.h"
#include "shell/resume.h"
#include "textdocs/order_form.h"

namespace folio {

void DispatchCommand(Viewer& viewer) {
  State& state = viewer.state;
  Surface& surface = viewer.pc.display.graphics;
  surface.SetFillStyle(kSolidFill, 0);
  surface.SetColor(1);
  switch (state.command_key) {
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
      ReadResumePosition(viewer);
      break;
    case kQuitCommand:
      Quit(viewer);
    case kGoToCommand:
      GoToIndex(viewer);
      break;
    case kSearchCommand:
      PhraseSearch(viewer);
      break;
    case kOrderCommand:
      PrintOrderForm(viewer);
      break;
    case kColourCommand:
      PickColour(viewer);
      break;
    default:
      break;  // a code no command uses
  }
  // BACK on page 0 gives -1, raised back to 0; NEXT on kLastPage gives one more, lowered to
  // kLastPage.
  if (state.current_page > kLastPage) state.current_page = kLastPage;
  if (state.current_page < 0) state.current_page = 0;
}

}  // namespace folio
