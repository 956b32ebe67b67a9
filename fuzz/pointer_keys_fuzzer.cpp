// Reads the fuzz input as a screen built piece by piece (the menu bar and
// its highlight, the index's frames, text lines on a grid at any place and
// pitch, a box's line, rectangles and bars, text-screen rows of any bytes)
// and pointer events anywhere, even far off the picture, and checks what
// KeysForPointer makes of them: nothing off the 640x200 picture, the wheel
// only ever Up or Down, and at most a few keys, each one the viewer reads
// (an arrow, Enter, Esc, a blank, a digit or a printable letter).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "book_format/menu_bar_rows.h"
#include "hosts/pointer_keys.h"
#include "pc/display.h"
#include "pc/key.h"
#include "pc/surface.h"

namespace folio {
namespace {

// A move for each row of a list and Enter, more than a button's moves or an
// entry's digits.
constexpr std::size_t kMostKeys = TextConsole::kRows;
constexpr std::size_t kLongestText = 100;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "pointer_keys_fuzzer: %s\n", what);
  std::abort();
}

class Input {
 public:
  explicit Input(std::string_view bytes) : bytes_(bytes) {}
  bool Empty() const { return bytes_.empty(); }
  uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }
  int16_t Int16() { return static_cast<int16_t>(Byte() | (Byte() << 8)); }
  // A length byte, then that many bytes.
  std::string_view Text() {
    const std::size_t length = std::min<std::size_t>(Byte() % kLongestText, bytes_.size());
    const std::string_view text = bytes_.substr(0, length);
    bytes_.remove_prefix(length);
    return text;
  }

 private:
  std::string_view bytes_;
};

bool Readable(const Key& key) {
  if (key.length == 2 && key.bytes[0] == 0) {
    const uint8_t scan = key.bytes[1];
    return scan == kLeftScan || scan == kRightScan || scan == kUpScan || scan == kDownScan;
  }
  if (key.length != 1) return false;
  const uint8_t c = key.bytes[0];
  return c == kEnterKey || c == kEscKey || (c >= ' ' && c < 127);
}

void Check(const PointerEvent& event, const std::vector<Key>& keys) {
  const bool on_picture =
      event.x >= 0 && event.x < kScreenWidth && event.y >= 0 && event.y < kScreenHeight;
  if (!on_picture && !keys.empty()) Fail("keys for a point off the picture");
  if (keys.size() > kMostKeys) Fail("too many keys");
  for (const Key& key : keys) {
    if (!Readable(key)) Fail("a key the viewer does not read");
  }
  if (event.action != PointerAction::kClick && !keys.empty()) {
    const Key up = Key::Extended(kUpScan);
    const Key down = Key::Extended(kDownScan);
    if (keys.size() != 1 || (keys[0] != up && keys[0] != down)) Fail("the wheel is not Up or Down");
  }
}

void Run(Input& input) {
  Display display;
  display.mode = (input.Byte() & 1) != 0 ? VideoMode::kText : VideoMode::kGraphics;
  Surface& screen = display.graphics;
  screen.SetColor(1);
  screen.SetFillStyle(kSolidFill, 1);
  while (!input.Empty()) {
    switch (input.Byte() % 10) {
      case 0: {  // the bar's frame, a highlighted cell and its label
        screen.Bar(0, kMenuBarTop, kScreenWidth - 1, kMenuBarTop);
        const int cell = input.Byte() % 9;  // 8: no cell
        if (cell < 8)
          screen.Bar(static_cast<int16_t>(cell * 80 + 2), 189, static_cast<int16_t>(cell * 80 + 77),
                     189);
        screen.Words().selected_button = std::string(input.Text());
        break;
      }
      case 1:  // the index's double frame
        screen.Rectangle(0, 0, kScreenWidth - 1, kScreenHeight - 1);
        screen.Rectangle(6, 3, kScreenWidth - 7, kScreenHeight - 4);
        break;
      case 2: {
        const std::string_view text = input.Text();
        const int16_t x = input.Int16();
        const int16_t y = input.Int16();
        screen.Words().AddGridLine(text, x, y, input.Int16());
        break;
      }
      case 3:
        screen.Words().AddDrawn(input.Text());
        break;
      case 4:
        screen.Words().dialog = std::string(input.Text());
        break;
      case 5: {
        const int16_t x1 = input.Int16();
        const int16_t y1 = input.Int16();
        const int16_t x2 = input.Int16();
        screen.Bar(x1, y1, x2, input.Int16());
        break;
      }
      case 6: {
        const int16_t x1 = input.Int16();
        const int16_t y1 = input.Int16();
        const int16_t x2 = input.Int16();
        screen.Rectangle(x1, y1, x2, input.Int16());
        break;
      }
      case 7: {
        const int column = input.Byte() % TextConsole::kColumns + 1;
        const int row = input.Byte() % TextConsole::kRows + 1;
        display.text.GotoXY(column, row);
        display.text.Write(input.Text());
        break;
      }
      case 8:
        display.mode = display.mode == VideoMode::kText ? VideoMode::kGraphics : VideoMode::kText;
        break;
      default: {
        PointerEvent event;
        event.action = static_cast<PointerAction>(input.Byte() % 3);
        // Mostly on the picture, now and then far off it.
        const bool far = (input.Byte() & 7) == 0;
        event.x = far ? input.Int16() * 1000 : input.Int16() % 700 - 30;
        event.y = far ? input.Int16() * 1000 : input.Int16() % 230 - 15;
        Check(event, KeysForPointer(event, display));
        break;
      }
    }
  }
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  folio::Input input(std::string_view(reinterpret_cast<const char*>(data), size));
  folio::Run(input);
  return 0;
}
