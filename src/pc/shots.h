#pragma once

#include <filesystem>

#include "pc/display.h"

namespace folio {

// --shots: what the screen shows when scripted key k is first read, as
// DIR/kkkk.png (graphics) or DIR/kkkk.txt (text), and DIR/final.* when the
// script runs out.
class ShotWriter {
 public:
  explicit ShotWriter(std::filesystem::path dir);  // creates dir if missing

  void WriteKeyShot(int key_number, const Display& display);
  void WriteFinalShot(const Display& display);

 private:
  void Write(const std::string& stem, const Display& display);

  std::filesystem::path dir_;
};

// The two shot formats, also used by tests and tools.
void WriteGraphicsPng(const Surface& surface, const std::filesystem::path& path);
std::string TextShot(const TextConsole& console);  // 25 LF-ended UTF-8 lines

}  // namespace folio
