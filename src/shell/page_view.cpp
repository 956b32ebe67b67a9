/*
 * Paints the screens the menu shows: a numbered page with its bar's frame, help, and the index,
 * each on a cleared device with PaintPage drawing the named file. The AwaitingKey forms first set
 * the solid fill in colour 0 and drawing colour 1 that commands start from, then paint the view.
 * Only the page form adds the menu bar and then the selected button's highlight, after the page
 * and frame.
 */
#include "shell/page_view.h"

#include "book_format/book_index.h"
#include "book_format/book_pages.h"
#include "book_format/index_frame.h"
#include "book_format/menu_bar_rows.h"
#include "page/paint_page.h"
#include "shell/menu_bar.h"
#include "shell/menu_buttons.h"

namespace folio {

namespace {

// What every command starts from (see the menu loop's dispatch).
void PrepareForCommand(Surface& surface) {
  surface.SetFillStyle(kSolidFill, 0);
  surface.SetColor(1);
}

}  // namespace

void ShowPageView(Pc& pc, PageMemory& memory, int16_t page) {
  Surface& surface = pc.display.graphics;
  surface.ClearDevice();
  PaintPage(PageFileName(page), surface, pc.speaker, pc.files, memory);
  surface.SetLineStyle(kSolidLine, 0, kNormWidth);
  // The frame takes the drawing colour, which every way here leaves at 1.
  surface.Rectangle(0, kMenuBarTop, kScreenWidth - 1, kMenuBarBottom);
}

void ShowHelpView(Pc& pc, PageMemory& memory) {
  pc.display.graphics.ClearDevice();
  PaintPage(kHelpFileName, pc.display.graphics, pc.speaker, pc.files, memory);
}

void ShowIndexView(Pc& pc, PageMemory& memory) {
  Surface& screen = pc.display.graphics;
  screen.ClearDevice();
  // The frame goes on before the page is painted, so where they meet the painted index lies over
  // it.
  DrawIndexFrame(screen);
  PaintPage(kGotoFileName, screen, pc.speaker, pc.files, memory);
}

void ShowPageAwaitingKey(Pc& pc, PageMemory& memory, int16_t page, uint8_t selected_button) {
  Surface& surface = pc.display.graphics;
  PrepareForCommand(surface);
  ShowPageView(pc, memory, page);
  DrawMenuBar(surface, page);
  HighlightSelectedButton(surface, selected_button, page);
}

void ShowHelpAwaitingKey(Pc& pc, PageMemory& memory) {
  PrepareForCommand(pc.display.graphics);
  ShowHelpView(pc, memory);
}

void ShowIndexAwaitingKey(Pc& pc, PageMemory& memory) {
  PrepareForCommand(pc.display.graphics);
  ShowIndexView(pc, memory);
}

}  // namespace folio
