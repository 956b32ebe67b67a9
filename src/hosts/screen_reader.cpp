#include "hosts/screen_reader.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "hosts/spoken_line.h"
#include "hosts/words_in_reading_order.h"
#include "pc/cp437_text.h"

namespace folio {

namespace {

// What is to be said, in order, after the old speech is cut short.
struct Utterance {
  bool character = false;  // a typed character, said by its name
  std::string utf8;
};
using Utterances = std::vector<Utterance>;

void AddLine(Utterances& said, std::string_view line) {
  std::string spoken = SpokenLine(line);
  if (!spoken.empty()) said.push_back({false, std::move(spoken)});
}

// A line typed into: the characters added to its end, or the whole line
// when it changed otherwise (a character rubbed out).
void AddTyping(Utterances& said, const std::string& before, const std::string& after) {
  if (after.size() == before.size() + 1 && after.starts_with(before)) {
    // Bytes that show as a blank (0 among them) are said as one.
    said.push_back({true, Cp437ToUtf8(WithBlanksAsBlanks(after.substr(before.size())))});
    return;
  }
  if (after.size() > before.size() && after.starts_with(before)) {
    AddLine(said, std::string_view(after).substr(before.size()));
    return;
  }
  AddLine(said, after);
}

void SayAll(const Utterances& said, Speech& speech) {
  for (const Utterance& utterance : said) {
    if (utterance.character) {
      speech.SayCharacter(utterance.utf8);
    } else {
      speech.Say(utterance.utf8);
    }
  }
}

Utterances GraphicsChange(const ScreenWords& before, const ScreenWords& after) {
  Utterances said;
  if (after.drawn != before.drawn) {
    // Lines drawn since: those past the ones both screens share.
    const auto shared = std::mismatch(before.drawn.begin(), before.drawn.end(), after.drawn.begin(),
                                      after.drawn.end());
    for (auto line = shared.second; line != after.drawn.end(); ++line) AddLine(said, *line);
  }
  if (after.dialog != before.dialog) AddTyping(said, before.dialog, after.dialog);
  if (after.selected_button != before.selected_button) AddLine(said, after.selected_button);
  return said;
}

// `typing`: the screen was not cleared since, so a row that grew by a
// character at its end had it typed there.
Utterances TextChange(const std::vector<std::string>& before, const std::vector<std::string>& after,
                      bool typing) {
  Utterances said;
  std::size_t first = 0;
  while (first < after.size() && after[first] == before[first]) ++first;
  if (first == after.size()) return said;
  std::size_t last = after.size() - 1;
  while (after[last] == before[last]) --last;
  if (first == last && typing) {
    AddTyping(said, before[first], after[first]);
    return said;
  }
  for (std::size_t row = first; row <= last; ++row) AddLine(said, after[row]);
  return said;
}

}  // namespace

ScreenReader::Seen ScreenReader::Look(const Display& display) {
  Seen seen;
  seen.mode = display.mode;
  if (display.mode == VideoMode::kText) {
    seen.clears = display.text.Clears();
    for (int row = 1; row <= TextConsole::kRows; ++row)
      seen.rows.push_back(display.text.RowText(row));
  } else {
    seen.words = display.graphics.Words();
    seen.clears = seen.words.clears;
  }
  return seen;
}

void ScreenReader::Read(const Display& display, Speech& speech) {
  Seen now = Look(display);
  const bool cleared = last_ && last_->clears != now.clears;
  // A page painted again is a new page. The text screen is cleared for
  // each move of a chart, where only the lines that moved are new; cleared
  // to show just what it showed before, it is read again.
  bool new_screen =
      !last_ || last_->mode != now.mode || (cleared && now.mode == VideoMode::kGraphics);
  Utterances said;
  if (!new_screen && now.mode == VideoMode::kGraphics) {
    said = GraphicsChange(last_->words, now.words);
  } else if (!new_screen) {
    said = TextChange(last_->rows, now.rows, !cleared);
    new_screen = cleared && said.empty();
  }
  if (new_screen) {
    said.clear();
    for (const std::string& line : WordsOnScreen(display)) AddLine(said, line);
  }
  last_ = std::move(now);
  // A new screen silences the old one even when it has nothing to say.
  if (said.empty() && !new_screen) return;
  speech.Cancel();
  SayAll(said, speech);
}

}  // namespace folio
