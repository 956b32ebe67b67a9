// Reads the fuzz input as a run of screens, the words of each drawn by a
// page (any bytes at all, as a book may hold), and has them read aloud:
// each screen's lines, a dialog typed into, the highlight moved, text rows
// written. Checks what a speech service is then given: well-formed UTF-8,
// never an empty text, no blanks at either end, a character one character
// long, and every utterance after a cut.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pc/display.h"
#include "support/recording_speech.h"
#include "hosts/screen_reader.h"

namespace folio {
namespace {

[[noreturn]] void Fail(const char* what, std::string_view heard) {
  std::fprintf(stderr, "screen_reader_fuzzer: %s: %.*s\n", what, static_cast<int>(heard.size()),
               heard.data());
  std::abort();
}

// The number of characters of well-formed UTF-8, or -1.
int Utf8Characters(std::string_view text) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || i + length > text.size()) return -1;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return -1;
    }
    i += length;
  }
  return characters;
}

void Check(const RecordingSpeech& speech, bool cut_first) {
  bool cut = !cut_first;
  for (const std::string& heard : speech.Heard()) {
    if (heard == "cancel") {
      cut = true;
      continue;
    }
    if (!cut) Fail("said without cutting the old speech short", heard);
    const bool character = heard.starts_with("character ");
    const std::string_view text = std::string_view(heard).substr(character ? 10 : 4);
    const int characters = Utf8Characters(text);
    if (characters < 0) Fail("not UTF-8", heard);
    if (character && characters != 1) Fail("a character that is not one", heard);
    if (!character && (text.empty() || text.front() == ' ' || text.back() == ' '))
      Fail("empty or with blanks at an end", heard);
  }
}

void ReadScreens(std::string_view input) {
  Display display;
  ScreenReader reader;
  RecordingSpeech speech;
  // Each line of input is one change, chosen by its first byte.
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    if (line.empty()) continue;
    const char kind = line.front();
    line.remove_prefix(1);
    ScreenWords& words = display.graphics.Words();
    switch (kind % 6) {
      case 0:
        display.mode = VideoMode::kGraphics;
        display.graphics.ClearDevice();
        break;
      case 1:
        words.AddDrawn(line);
        break;
      case 2:
        words.dialog = std::string(line);
        break;
      case 3:
        words.selected_button = std::string(line);
        break;
      case 4:
        if (display.mode != VideoMode::kText) display.text.ClrScr();
        display.mode = VideoMode::kText;
        display.text.Write(line);
        break;
      default:
        display.text.ClrScr();
        break;
    }
    speech.Clear();
    reader.Read(display, speech);
    Check(speech, true);
  }
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Screens are made of a few lines: long inputs add only time.
  if (size > 4096) return 0;
  folio::ReadScreens(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
