/*
 * Runs the page interpreter's area commands: copying or moving a screen rectangle, and remembering
 * a box that a later command blanks with solid colour 0.
 */
#include <cstdint>
#include <new>
#include <vector>

#include "page/page_interpreter.h"
#include "pc/error_sites.h"
#include "pc/runtime_error.h"

namespace folio {

void PageInterpreter::CopyOrMoveArea(const Numbers& n, bool move) {
  const int16_t x1 = n[0], y1 = n[1], x2 = n[2], y2 = n[3];
  // The image is taken before anything is drawn, so source and destination
  // may overlap.
  std::vector<uint8_t> image_buffer;
  // A failed allocation for the image becomes the interpreter's heap-overflow run-time error
  // instead of escaping.
  try {
    image_buffer.reserve(surface_.ImageSize(x1, y1, x2, y2));
    surface_.GetImage(x1, y1, x2, y2, image_buffer);
  } catch (const std::bad_alloc&) {
    throw RunTimeError(kErrorHeapOverflow, kSiteHeap,
                       "not enough memory to copy an area of the screen");
  }
  if (move) {
    surface_.SetFillStyle(kSolidFill, 0);
    surface_.Bar(x1, y1, x2, y2);
  }
  // n[4] and n[5] give the destination's top-left corner, and the image keeps the source's size.
  surface_.PutImage(n[4], n[5], image_buffer, kNormalPut);
}

void PageInterpreter::RememberBox(const Numbers& n) {
  memory_.remembered_box = {n[0], n[1], n[2], n[3]};
}

void PageInterpreter::ClearBox(const Numbers&) {
  const auto& box = memory_.remembered_box;
  surface_.SetFillStyle(kSolidFill, 0);
  surface_.Bar(box[0], box[1], box[2], box[3]);
  RestoreFillStyle();
}

}  // namespace folio
