/*
 * Dispatches each line of a page script. Run reads lines into line_buffer_, and RunCommandLine
 * finds the chosen layout, reads that layout's numbers and calls the matching member through the
 * table from Commands. The handlers draw on the Surface, pause on the Speaker or read further
 * block lines. The fill pattern lives in PageMemory, so it outlasts one interpreter.
 */
#include <array>
#include <string_view>
#include <utility>

#include "book_format/command_layouts.h"
#include "book_format/fill_pattern_choice.h"
#include "page/page_interpreter.h"

namespace folio {
// A command's layout (command_layouts.h) and what carries it out.
struct PageInterpreter::Command {
  const CommandLayout& layout;
  void (PageInterpreter::*run)(const Numbers&);
};

std::span<const PageInterpreter::Command> PageInterpreter::Commands() {
  using P = PageInterpreter;
  // Built once on first call; its order must match kCommandLayouts entry for entry, which the
  // asserts below check at compile time.
  static constexpr std::array kCommands{
      Command{LayoutOf(PageCommand::kThinLines), &P::ThinLines},
      Command{LayoutOf(PageCommand::kThickLines), &P::ThickLines},
      Command{LayoutOf(PageCommand::kSoundBlock), &P::SoundBlock},
      Command{LayoutOf(PageCommand::kPixelBlock), &P::PixelBlock},
      Command{LayoutOf(PageCommand::kPolylineBlock), &P::PolylineBlock},
      Command{LayoutOf(PageCommand::kLineBlock), &P::LineBlock},
      Command{LayoutOf(PageCommand::kClearBox), &P::ClearBox},
      Command{LayoutOf(PageCommand::kCopyArea), &P::CopyArea},
      Command{LayoutOf(PageCommand::kMoveArea), &P::MoveArea},
      Command{LayoutOf(PageCommand::kRememberBox), &P::RememberBox},
      Command{LayoutOf(PageCommand::kRectangle), &P::Rectangle},
      Command{LayoutOf(PageCommand::kCircle), &P::Circle},
      Command{LayoutOf(PageCommand::kEllipse), &P::Ellipse},
      Command{LayoutOf(PageCommand::kFloodFill), &P::FloodFill},
      Command{LayoutOf(PageCommand::kTextBlock), &P::TextBlock},
      Command{LayoutOf(PageCommand::kFillPattern), &P::ChooseFillPattern},
      Command{LayoutOf(PageCommand::kPause), &P::Pause},
      Command{LayoutOf(PageCommand::kBigText), &P::BigText},
  };
  static_assert(kCommands.size() == kCommandLayouts.size());
  // RunCommandLine finds a line's command by its place in kCommandLayouts.
  static_assert([] {
    for (std::size_t n = 0; n < kCommands.size(); ++n) {
      if (&kCommands[n].layout != &kCommandLayouts[n]) return false;
    }
    return true;
  }());
  return kCommands;
}

PageInterpreter::PageInterpreter(Surface& surface, Speaker& speaker, PageMemory& memory,
                                 TextReader page_file)
    : surface_(surface), speaker_(speaker), memory_(memory), page_file_(std::move(page_file)) {}

void PageInterpreter::Run() {
  while (!page_file_.Eof()) {
    page_file_.ReadLine(line_buffer_);
    // Block handlers read their following lines from the same file, so the loop resumes after the
    // block.
    RunCommandLine();
  }
}

void PageInterpreter::RunCommandLine() {
  const CommandLayout* selected = SelectedCommand(line_buffer_);
  if (selected == nullptr) return;
  // The layout's offset in kCommandLayouts is its index here, valid only because of the order
  // asserted in Commands.
  const Command& command = Commands()[static_cast<std::size_t>(selected - kCommandLayouts.data())];
  // Fields past the layout's count stay zero.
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
  // A negative radius is cast, not refused: -1 becomes 65535.
  surface_.Circle(n[0], n[1], static_cast<uint16_t>(n[2]));
}

void PageInterpreter::Ellipse(const Numbers& n) {
  surface_.Ellipse(n[0], n[1], n[2], n[3], static_cast<uint16_t>(n[4]),
                   static_cast<uint16_t>(n[5]));
}

void PageInterpreter::FloodFill(const Numbers& n) {
  // Reapplies the remembered pattern so the fill does not use a style left by an earlier command.
  RestoreFillStyle();
  surface_.SetColor(kFillColour);
  surface_.FloodFill(n[0], n[1], kFillColour);
}

void PageInterpreter::TextBlock(const Numbers& n) {
  // Kept in members for RunTextBlock, which takes no arguments.
  text_origin_x_ = n[0];
  text_origin_y_ = n[1];
  RunTextBlock();
}

void PageInterpreter::ChooseFillPattern(const Numbers& n) {
  // Stored in PageMemory so later fills, on this page or the next, use it, and applied at once.
  memory_.fill_pattern = ChosenFillPattern(n[0]);
  RestoreFillStyle();
}

// A negative count wraps: -1 becomes 65535.
void PageInterpreter::Pause(const Numbers& n) { speaker_.Delay(static_cast<uint16_t>(n[0])); }

}  // namespace folio
