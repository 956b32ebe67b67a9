#include <array>
#include <string_view>
#include <utility>

#include "book_format/fill_pattern_choice.h"
#include "page/command_layouts.h"
#include "page/page_interpreter.h"

namespace folio {
// A command's layout (command_layouts.h) and what carries it out.
struct PageInterpreter::Command {
  const CommandLayout& layout;
  void (PageInterpreter::*run)(const Numbers&);
};

std::span<const PageInterpreter::Command> PageInterpreter::Commands() {
  using P = PageInterpreter;
  static constexpr std::array kCommands{
      Command{kCommandLayouts[0], &P::ThinLines},
      Command{kCommandLayouts[1], &P::ThickLines},
      Command{kCommandLayouts[2], &P::SoundBlock},
      Command{kCommandLayouts[3], &P::PixelBlock},
      Command{kCommandLayouts[4], &P::PolylineBlock},
      Command{kCommandLayouts[5], &P::LineBlock},
      Command{kCommandLayouts[6], &P::ClearBox},
      Command{kCommandLayouts[7], &P::CopyArea},
      Command{kCommandLayouts[8], &P::MoveArea},
      Command{kCommandLayouts[9], &P::RememberBox},
      Command{kCommandLayouts[10], &P::Rectangle},
      Command{kCommandLayouts[11], &P::Circle},
      Command{kCommandLayouts[12], &P::Ellipse},
      Command{kCommandLayouts[13], &P::FloodFill},
      Command{kCommandLayouts[14], &P::TextBlock},
      Command{kCommandLayouts[15], &P::ChooseFillPattern},
      Command{kCommandLayouts[16], &P::Pause},
      Command{kCommandLayouts[17], &P::BigText},
  };
  static_assert(kCommands.size() == kCommandLayouts.size());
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
  const CommandLayout* selected = SelectedCommand(line_buffer_);
  if (selected == nullptr) return;
  const Command& command = Commands()[static_cast<std::size_t>(selected - kCommandLayouts.data())];
  const Numbers numbers =
      ReadNumbers(line_buffer_, command.layout.number_column, command.layout.number_count);
  (this->*command.run)(numbers);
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
  memory_.fill_pattern = ChosenFillPattern(n[0]);
  RestoreFillStyle();
}

void PageInterpreter::Pause(const Numbers& n) { speaker_.Delay(static_cast<uint16_t>(n[0])); }

}  // namespace folio
