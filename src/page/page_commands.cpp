#include <array>
#include <string_view>
#include <utility>

#include "page/page_interpreter.h"

namespace folio {
namespace {

bool Selects(std::string_view code, bool whole_line, std::string_view line) {
  if (whole_line) return line == code;
  return line.substr(0, 2) == code;
}

}  // namespace

// A command is selected by the first two characters of its line, or by the
// whole line; its numbers begin at a fixed column whatever stands between
// the code and that column.
struct PageInterpreter::Command {
  std::string_view code;
  bool whole_line;
  std::size_t number_column;
  int number_count;
  void (PageInterpreter::*run)(const Numbers&);
};

std::span<const PageInterpreter::Command> PageInterpreter::Commands() {
  using P = PageInterpreter;
  static constexpr std::array kCommands{
      Command{"style1", true, 0, 0, &P::ThinLines},
      Command{"style3", true, 0, 0, &P::ThickLines},
      Command{"so", false, 0, 0, &P::SoundBlock},
      Command{"fa", false, 0, 0, &P::PixelBlock},
      Command{"dr", false, 0, 0, &P::PolylineBlock},
      Command{"li", false, 0, 0, &P::LineBlock},
      Command{"KY", false, 0, 0, &P::ClearBox},
      Command{"KC", false, 4, 6, &P::CopyArea},
      Command{"KV", false, 4, 6, &P::MoveArea},
      Command{"KB", false, 4, 4, &P::RememberBox},
      Command{"re", false, 11, 4, &P::Rectangle},
      Command{"ci", false, 8, 3, &P::Circle},
      Command{"el", false, 9, 6, &P::Ellipse},
      Command{"fl", false, 7, 2, &P::FloodFill},
      Command{"te", false, 6, 2, &P::TextBlock},
      Command{"ch", false, 14, 1, &P::ChooseFillPattern},
      Command{"de", false, 7, 1, &P::Pause},
      Command{"bi", false, 7, 2, &P::BigText},
  };
  return kCommands;
}

PageInterpreter::PageInterpreter(Surface& surface, Speaker& speaker, PageMemory& memory,
                                 TextReader page_file)
    : surface_(surface), speaker_(speaker), memory_(memory), page_file_(std::move(page_file)) {}

void PageInterpreter::Run() {
  while (!page_file_.Eof()) {
    page_file_.ReadLine(line_buffer_);
    RunCommandLine();
  }
}

void PageInterpreter::RunCommandLine() {
  for (const Command& command : Commands()) {
    if (!Selects(command.code, command.whole_line, line_buffer_)) continue;
    const Numbers numbers = ReadNumbers(line_buffer_, command.number_column, command.number_count);
    (this->*command.run)(numbers);
    return;
  }
}

void PageInterpreter::RestoreFillStyle() {
  surface_.SetFillStyle(memory_.fill_pattern, kFillColour);
}

void PageInterpreter::ThinLines(const Numbers&) {
  surface_.SetLineStyle(kSolidLine, 0, kNormWidth);
}

void PageInterpreter::ThickLines(const Numbers&) {
  surface_.SetLineStyle(kSolidLine, 0, kThickWidth);
}

void PageInterpreter::Rectangle(const Numbers& n) { surface_.Rectangle(n[0], n[1], n[2], n[3]); }

void PageInterpreter::Circle(const Numbers& n) {
  surface_.Circle(n[0], n[1], static_cast<uint16_t>(n[2]));
}

void PageInterpreter::Ellipse(const Numbers& n) {
  surface_.Ellipse(n[0], n[1], n[2], n[3], static_cast<uint16_t>(n[4]),
                   static_cast<uint16_t>(n[5]));
}

void PageInterpreter::FloodFill(const Numbers& n) {
  RestoreFillStyle();
  surface_.SetColor(kFillColour);
  surface_.FloodFill(n[0], n[1], kFillColour);
}

void PageInterpreter::TextBlock(const Numbers& n) {
  text_origin_x_ = n[0];
  text_origin_y_ = n[1];
  RunTextBlock();
}

void PageInterpreter::ChooseFillPattern(const Numbers& n) {
  memory_.fill_pattern = n[0] == 0 ? kCloseDotFill : static_cast<uint8_t>(n[0] & 0xFF);
  RestoreFillStyle();
}

void PageInterpreter::Pause(const Numbers& n) { speaker_.Delay(static_cast<uint16_t>(n[0])); }

}  // namespace folio
