#pragma once

#include <cstdint>

#include "page/page_memory.h"
#include "pc/pc.h"

namespace folio {

// The page view the menu loop shows before it reads a key: the screen
// cleared, page `page` painted and the bar's frame drawn.
void ShowPageView(Pc& pc, PageMemory& memory, int16_t page);

// Help as its command shows it while it waits for a key: the screen
// cleared and help painted, with no bar.
void ShowHelpView(Pc& pc, PageMemory& memory);

// The index as GOTO shows it: the screen cleared, a double frame around
// it, and "goto" painted inside.
void ShowIndexView(Pc& pc, PageMemory& memory);

// What the screen shows while the menu waits for a key on `page`, reached
// by a command from another page: the command's fill and colour, the page
// view, the bar and the highlight of `selected_button`.
void ShowPageAwaitingKey(Pc& pc, PageMemory& memory, int16_t page, uint8_t selected_button);

// What the screen shows while help waits for a key, reached by its command.
void ShowHelpAwaitingKey(Pc& pc, PageMemory& memory);

// What the screen shows while the index waits for an entry, reached by its
// command.
void ShowIndexAwaitingKey(Pc& pc, PageMemory& memory);

}  // namespace folio
