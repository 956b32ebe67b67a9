#include "search/search_dialog.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "pc/dos_string.h"
#include "pc/key.h"
#include "pc/screen_words.h"

namespace folio {

namespace {

struct PlacedText {
  int16_t x;
  int16_t y;
  std::string_view text;
};

struct Frame {
  int16_t x1;
  int16_t y1;
  int16_t x2;
  int16_t y2;
};

constexpr Frame kScreenFrame{0, 0, 639, 199};
constexpr Frame kInnerFrame{5, 3, 634, 196};
constexpr Frame kEntryFrame{120, 94, 519, 106};
constexpr Frame kRightTextFrame{383, 126, 590, 175};
constexpr Frame kLeftTextFrame{50, 126, 250, 175};
constexpr Frame kNoMatchFrame{250, 72, 387, 87};
// Only this much is cleared before the entry is redrawn: a long entry runs
// on past the field's frame and what it leaves there stays.
constexpr Frame kEntryField{232, 95, 518, 105};
constexpr int16_t kEntryX = 232;
constexpr int16_t kEntryY = 96;

constexpr PlacedText kPrompt{124, 96, "SEARCH FOR: "};
constexpr std::array<PlacedText, 10> kGuideTexts{{
    {149, 43, "Type a word or phrase and press <Enter>."},
    {149, 52, "The computer will take you to the first"},
    {149, 61, "screen containing an exact match."},
    {87, 136, "Press <Esc> to"},
    {87, 145, "return  to the"},
    {87, 154, "main  program."},
    {410, 132, "Just press  <Enter>"},
    {410, 141, "to see more screens"},
    {410, 150, "containing the same"},
    {410, 159, "word or phrase."},
}};
constexpr PlacedText kTitle{220, 10, "S E A R C H"};
constexpr PlacedText kNoMatch{260, 77, "NO MATCH FOUND"};
constexpr int kTitleSize = 2;
constexpr int kNormalSize = 1;

void DrawFrame(Surface& screen, const Frame& frame) {
  screen.Rectangle(frame.x1, frame.y1, frame.x2, frame.y2);
}

void DrawText(Surface& screen, const PlacedText& placed) {
  screen.OutTextXY(placed.x, placed.y, placed.text);
}

void KeepEntryWords(ScreenWords& words, const std::string& shown_entry) {
  words.dialog = std::string(kPrompt.text) + shown_entry;
}

// The dialog's words as a reader takes them in: the title, the guides from
// the top down, and the prompt's line last, where the typing goes.
void KeepDialogWords(ScreenWords& words, const std::string& shown_entry, bool no_match) {
  words.AddDrawn(kTitle.text);
  if (no_match) words.AddDrawn(kNoMatch.text);
  for (const PlacedText& text : kGuideTexts) words.AddDrawn(text.text);
  KeepEntryWords(words, shown_entry);
}

void DrawDialog(Surface& screen, const std::string& search_phrase) {
  DrawFrame(screen, kScreenFrame);
  DrawFrame(screen, kInnerFrame);
  DrawFrame(screen, kEntryFrame);
  DrawText(screen, kPrompt);
  screen.OutTextXY(kEntryX, kEntryY, search_phrase);
  for (const PlacedText& text : kGuideTexts) DrawText(screen, text);
  DrawFrame(screen, kRightTextFrame);
  DrawFrame(screen, kLeftTextFrame);
  screen.SetTextStyle(kDefaultFont, kHorizDir, kTitleSize);
  DrawText(screen, kTitle);
  screen.SetTextStyle(kDefaultFont, kHorizDir, kNormalSize);
}

void DrawNoMatchBox(Surface& screen) {
  DrawText(screen, kNoMatch);
  screen.SetLineStyle(kSolidLine, 0, kThickWidth);
  DrawFrame(screen, kNoMatchFrame);
  screen.SetLineStyle(kSolidLine, 0, kNormWidth);
}

// Backspace takes the last character off, Enter leaves the entry as it
// is, and any other byte is added while there is room for it.
void EditEntry(std::string& entry, uint8_t key) {
  if (key == kBackspaceKey) {
    if (!entry.empty()) entry.pop_back();
  } else if (key != kEnterKey && entry.size() < kMaxStringLength) {
    entry.push_back(static_cast<char>(key));
  }
}

}  // namespace

void SearchDialog(std::string& search_phrase, SearchSession& session, Surface& screen,
                  Keyboard& keyboard) {
  session.search_key = kNoKey;
  screen.ClearDevice();
  screen.SetFillStyle(kSolidFill, 0);
  DrawDialog(screen, search_phrase);
  if (session.search_exhausted) DrawNoMatchBox(screen);
  KeepDialogWords(screen.Words(), search_phrase, session.search_exhausted);

  std::string entry;
  while (session.search_key != kEnterKey && session.search_key != kEscKey) {
    session.search_key = UpCase(keyboard.ReadKey());
    if (session.search_key == kEscKey) return;
    EditEntry(entry, session.search_key);
    screen.Bar(kEntryField.x1, kEntryField.y1, kEntryField.x2, kEntryField.y2);
    screen.OutTextXY(kEntryX, kEntryY, entry);
    KeepEntryWords(screen.Words(), entry);
  }

  if (!entry.empty()) {
    search_phrase = entry;
    session.scan_page = 0;
    session.search_exhausted = false;
  }
}

}  // namespace folio
