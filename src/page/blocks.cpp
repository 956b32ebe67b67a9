#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "book_format/block_ends.h"
#include "book_format/text_grid.h"
#include "page/page_interpreter.h"

namespace folio {

bool PageInterpreter::ReadBlockLine() {
  if (page_file_.Eof()) return false;
  page_file_.ReadLine(line_buffer_);
  return !EndsNumberBlock(line_buffer_);
}

void PageInterpreter::RunSoundBlock() {
  while (ReadBlockLine()) {
    const Numbers n = ReadNumbers(line_buffer_, 1, 2);
    // Sound takes the frequency as an unsigned word.
    const uint16_t frequency = static_cast<uint16_t>(n[0]);
    if (frequency == 0) {
      speaker_.NoSound();
    } else {
      speaker_.Sound(frequency);
    }
    speaker_.Delay(static_cast<uint16_t>(n[1]));
  }
  speaker_.NoSound();
}

void PageInterpreter::RunPixelBlock() {
  while (ReadBlockLine()) {
    const Numbers n = ReadNumbers(line_buffer_, 1, 3);
    surface_.PutPixel(n[0], n[1], n[2]);
  }
}

void PageInterpreter::RunPolylineBlock() {
  if (!ReadBlockLine()) return;
  const Numbers first = ReadNumbers(line_buffer_, 1, 2);
  if (!ReadBlockLine()) return;  // a single point draws nothing
  const Numbers second = ReadNumbers(line_buffer_, 1, 2);
  // Only this first segment follows the line thickness: LineTo is thin.
  surface_.Line(first[0], first[1], second[0], second[1]);
  surface_.MoveTo(second[0], second[1]);
  while (ReadBlockLine()) {
    const Numbers n = ReadNumbers(line_buffer_, 1, 2);
    surface_.LineTo(n[0], n[1]);
  }
}

void PageInterpreter::RunLineBlock() {
  while (ReadBlockLine()) {
    const Numbers n = ReadNumbers(line_buffer_, 1, 4);
    surface_.Line(n[0], n[1], n[2], n[3]);
  }
}

void PageInterpreter::RunTextBlock() {
  // The row's top edge; coordinates wrap as the 16-bit arithmetic they were
  // made for does.
  int16_t y = text_origin_y_;
  while (!page_file_.Eof()) {
    page_file_.ReadLine(line_buffer_);
    if (line_buffer_ == kTextBlockEnd) return;
    // Only the words of lines that can show are the screen's: with y
    // wrapping, a line far down the block may come back onto it.
    bool may_show = false;
    int16_t x = text_origin_x_;
    for (std::size_t column = 0; column < line_buffer_.size() && !may_show; ++column) {
      may_show = surface_.TextMayShow(x, y, std::string_view(&line_buffer_[column], 1));
      x = static_cast<int16_t>(x + kTextGrid);
    }
    std::optional<std::size_t> kept;
    if (may_show) kept = surface_.AddGridLine(line_buffer_, text_origin_x_, y, kTextGrid);
    x = text_origin_x_;
    for (std::size_t column = 0; column < line_buffer_.size(); ++column) {
      if (kept) surface_.SetWordPen(*kept, column);
      surface_.OutTextXY(x, y, std::string_view(&line_buffer_[column], 1));
      x = static_cast<int16_t>(x + kTextGrid);
    }
    surface_.LiftWordPen();
    y = static_cast<int16_t>(y + kTextGrid);
  }
}

}  // namespace folio
