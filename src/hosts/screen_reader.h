#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosts/speech.h"
#include "pc/display.h"
#include "pc/screen_words.h"

namespace folio {

// What to say of the screens a reader waits on for a key, whichever host
// shows them. A new screen (another mode, a page painted again, the text
// screen cleared to show what it showed) is read whole, cutting short what
// was being said. Otherwise only what changed is said, after cutting the
// old speech short: the label the menu's highlight moved to, a character
// typed into a dialog or an answer (the whole line after one is rubbed
// out), the text rows from the first changed to the last (the chart lines
// in view after a scroll, the next question of a form). A screen with
// nothing new says nothing.
class ScreenReader {
 public:
  void Read(const Display& display, Speech& speech);
  // The next screen is read whole, as when speech is switched on.
  void Forget() { last_.reset(); }

 private:
  struct Seen {
    VideoMode mode = VideoMode::kText;
    uint32_t clears = 0;
    ScreenWords words;              // graphics mode
    std::vector<std::string> rows;  // text mode: each row's text
  };
  static Seen Look(const Display& display);

  std::optional<Seen> last_;
};

}  // namespace folio
