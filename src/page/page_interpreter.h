#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "book_format/number_field.h"
#include "page/page_memory.h"
#include "pc/speaker.h"
#include "pc/surface.h"
#include "pc/text_file.h"

namespace folio {

// Carries out one page script, line by line. Lives for one PaintPage call;
// what outlasts the page (fill pattern, remembered box) is in PageMemory.
class PageInterpreter {
 public:
  // The colour of the page's fills and of the flood fill's border; the
  // script has no command that changes it.
  static constexpr int kFillColour = 1;

  PageInterpreter(Surface& surface, Speaker& speaker, PageMemory& memory, TextReader page_file);

  // Reads the file to its end, carrying out every command line.
  void Run();

 private:
  // One entry of the command table (page_commands.cpp).
  struct Command;
  static std::span<const Command> Commands();

  // The command a top-level line in line_buffer_ selects, if any.
  void RunCommandLine();

  // Commands of the top level, each given the numbers read from its line.
  void ThinLines(const Numbers&);
  void ThickLines(const Numbers&);
  void SoundBlock(const Numbers&) { RunSoundBlock(); }
  void PixelBlock(const Numbers&) { RunPixelBlock(); }
  void PolylineBlock(const Numbers&) { RunPolylineBlock(); }
  void LineBlock(const Numbers&) { RunLineBlock(); }
  void ClearBox(const Numbers&);
  void CopyArea(const Numbers& n) { CopyOrMoveArea(n, false); }
  void MoveArea(const Numbers& n) { CopyOrMoveArea(n, true); }
  void RememberBox(const Numbers& n);
  void Rectangle(const Numbers& n);
  void Circle(const Numbers& n);
  void Ellipse(const Numbers& n);
  void FloodFill(const Numbers& n);
  void TextBlock(const Numbers& n);
  void ChooseFillPattern(const Numbers& n);
  void Pause(const Numbers& n);
  void BigText(const Numbers& n);

  // Block readers: they read the lines after the command line.
  void RunSoundBlock();
  void RunPixelBlock();
  void RunPolylineBlock();
  void RunLineBlock();
  void RunTextBlock();

  // Reads the next line of a block into line_buffer_; false at the line
  // with no characters, or at the end of the file, that ends the block.
  bool ReadBlockLine();
  void CopyOrMoveArea(const Numbers& n, bool move);
  // The fill style that the page's fills and bars return to.
  void RestoreFillStyle();

  Surface& surface_;
  Speaker& speaker_;
  PageMemory& memory_;
  TextReader page_file_;
  std::string line_buffer_;
  int16_t text_origin_x_ = 0;
  int16_t text_origin_y_ = 0;
};

}  // namespace folio
