#pragma once

#include <vector>

#include "pc/display.h"
#include "pc/key.h"

namespace folio {

// What a pointer did on the picture: a click (or tap), or the wheel turned
// a notch towards the reader (on through the book) or away (back).
enum class PointerAction { kClick, kWheelOn, kWheelBack };

// A pointer's action at a point of the 640x200 picture (text screens too
// are 640x200 here: 8x8 pixels a character cell).
struct PointerEvent {
  PointerAction action = PointerAction::kClick;
  int x = 0;
  int y = 0;
};

// The keys a reader would press for `event` on what `display` shows while
// the viewer waits for a key there; none where the point means nothing or
// what it would mean is not plain. The pointer only ever becomes keys, so
// the viewer does with it exactly what it does with them:
// - on a page with its menu bar: a click on a button moves the highlight
//   there (Left or Right, the shorter way round) and presses Enter; the
//   wheel is Down (NEXT) or Up (BACK);
// - on the index: a click on an entry types its number and Enter;
// - on a page waiting for any key (help, a page the search found): a click
//   is a blank, the key that goes on without choosing anything;
// - on a chart: the wheel is Down or Up;
// - on a text screen: a click on a key named in angle brackets ("<Esc>",
//   "<P>", "<Enter>", "<5>") presses that key, and one on a letter a
//   question offers ("Is printer ready? (Y/N)") that letter; a chart's own
//   lines press nothing (no key of the chart picks a line: the wheel and
//   the keys scroll them); on a framed list with a marked line (the start
//   screen's books), a click on a line of the list moves the mark there
//   (Up or Down) and presses Enter.
std::vector<Key> KeysForPointer(const PointerEvent& event, const Display& display);

}  // namespace folio
