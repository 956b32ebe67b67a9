#include "hosts/pointer_keys.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "book_format/menu_bar_rows.h"

namespace folio {

namespace {

// The menu bar as the viewer draws it: a frame over the bottom rows, eight
// cells between dividers every 80 pixels, the highlight filling a cell from
// the row above its label.
constexpr int kCellWidth = 80;
constexpr int kButtons = 8;
constexpr int kHighlightRow = 189;
// The index's double frame, drawn around it alone.
constexpr int kInnerFrameLeft = 6;
constexpr int kInnerFrameTop = 3;
// The chart's help line, on the text screen's row 23.
constexpr int kChartHelpRow = 23;
constexpr std::string_view kChartHelp = "Use arrow keys to scroll";
constexpr int kCell = 8;  // a text screen's character, on the 640x200 picture
// More digits than any index holds entries: a longer number is no entry.
constexpr std::size_t kMostEntryDigits = 5;

bool Lit(const Surface& screen, int x, int y) {
  return screen.GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0;
}

bool RowLit(const Surface& screen, int y, int left, int right) {
  for (int x = left; x <= right; ++x) {
    if (!Lit(screen, x, y)) return false;
  }
  return true;
}

bool ColumnLit(const Surface& screen, int x, int top, int bottom) {
  for (int y = top; y <= bottom; ++y) {
    if (!Lit(screen, x, y)) return false;
  }
  return true;
}

bool RectangleLit(const Surface& screen, int left, int top, int right, int bottom) {
  return RowLit(screen, top, left, right) && RowLit(screen, bottom, left, right) &&
         ColumnLit(screen, left, top, bottom) && ColumnLit(screen, right, top, bottom);
}

// The button (0 to 7) the highlight is on: the one cell whose row above the
// labels is lit all along; none when the bar is not there as drawn.
std::optional<int> HighlightedButton(const Surface& screen) {
  if (!RowLit(screen, kMenuBarTop, 0, kScreenWidth - 1)) return std::nullopt;
  std::optional<int> found;
  for (int button = 0; button < kButtons; ++button) {
    const int left = button * kCellWidth + 2;
    const int right = button * kCellWidth + kCellWidth - 3;
    if (!RowLit(screen, kHighlightRow, left, right)) continue;
    if (found) return std::nullopt;
    found = button;
  }
  return found;
}

bool IsIndex(const Surface& screen) {
  return RectangleLit(screen, 0, 0, kScreenWidth - 1, kScreenHeight - 1) &&
         RectangleLit(screen, kInnerFrameLeft, kInnerFrameTop, kScreenWidth - 1 - kInnerFrameLeft,
                      kScreenHeight - 1 - kInnerFrameTop);
}

std::vector<Key> ChooseButton(int from, int to) {
  std::vector<Key> keys;
  const int right = (to - from + kButtons) % kButtons;
  const bool go_right = right <= kButtons - right;
  const int steps = go_right ? right : kButtons - right;
  for (int i = 0; i < steps; ++i) keys.push_back(Key::Extended(go_right ? kRightScan : kLeftScan));
  keys.push_back(Key::Char(kEnterKey));
  return keys;
}

std::vector<Key> OnMenu(const PointerEvent& event, int highlighted) {
  if (event.action == PointerAction::kWheelOn) return {Key::Extended(kDownScan)};
  if (event.action == PointerAction::kWheelBack) return {Key::Extended(kUpScan)};
  if (event.y <= kMenuBarTop || event.y >= kMenuBarBottom) return {};
  const int in_cell = event.x % kCellWidth;
  if (event.x <= 0 || event.x >= kScreenWidth - 1 || in_cell == 0) return {};  // a divider
  return ChooseButton(highlighted, event.x / kCellWidth);
}

// The entry number a line of the index begins with, if its first word is one.
std::optional<std::string> EntryNumber(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  std::size_t end = start;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  if (end == start || end - start > kMostEntryDigits || (end < line.size() && line[end] != ' '))
    return std::nullopt;
  return std::string(line.substr(start, end - start));
}

std::vector<Key> OnIndex(const PointerEvent& event, const ScreenWords& words) {
  if (event.action != PointerAction::kClick) return {};
  std::optional<std::string> chosen;
  for (const ScreenWords::GridLine& placed : words.grid_lines) {
    const std::string& line = words.drawn[placed.line];
    const long right = placed.x + static_cast<long>(placed.pitch) * static_cast<long>(line.size());
    const bool under =
        event.y >= placed.y && event.y < placed.y + kCell && event.x >= placed.x && event.x < right;
    if (!under) continue;
    // A later line drawn over the same place leaves it unclear.
    if (chosen) return {};
    chosen = EntryNumber(line);
    if (!chosen) return {};
  }
  if (!chosen) return {};
  std::vector<Key> keys;
  for (char digit : *chosen) keys.push_back(Key::Char(static_cast<uint8_t>(digit)));
  keys.push_back(Key::Char(kEnterKey));
  return keys;
}

// The key named "<...>" on the text screen at the point, if any.
std::optional<Key> NamedKeyAt(const TextConsole& text, int column, int row) {
  const std::string shown = text.RowText(row);
  const auto at = static_cast<std::size_t>(column - 1);
  if (at >= shown.size()) return std::nullopt;
  const std::size_t open = shown.rfind('<', at);
  if (open == std::string::npos) return std::nullopt;
  const std::size_t close = shown.find('>', open);
  if (close == std::string::npos || close < at) return std::nullopt;
  const std::string_view name = std::string_view(shown).substr(open + 1, close - open - 1);
  if (name == "Esc") return Key::Char(kEscKey);
  if (name == "Enter") return Key::Char(kEnterKey);
  if (name.size() == 1 && name[0] > ' ' && name[0] < 127 && name[0] != '<') {
    return Key::Char(static_cast<uint8_t>(name[0]));
  }
  return std::nullopt;
}

// The answer a question's "(Y/N)" offers at the point: the letter clicked.
std::optional<Key> OfferedLetterAt(const TextConsole& text, int column, int row) {
  const std::string shown = text.RowText(row);
  const auto at = static_cast<std::size_t>(column - 1);
  if (at >= shown.size() || at == 0) return std::nullopt;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // "(Y/N)": the first letter, one after the open bracket, or the second.
  for (const std::size_t open : {at - 1, at >= 3 ? at - 3 : std::string::npos}) {
    if (open == std::string::npos || open + 4 >= shown.size()) continue;
    if (shown[open] == '(' && letter(shown[open + 1]) && shown[open + 2] == '/' &&
        letter(shown[open + 3]) && shown[open + 4] == ')')
      return Key::Char(static_cast<uint8_t>(shown[at]));
  }
  return std::nullopt;
}

// A framed list with a marked line (the start screen's books): the column
// of the mark, the first and last rows of the list and the marked row.
struct MarkedList {
  std::size_t column = 0;
  int first = 0;
  int last = 0;
  int marked = 0;
};

// Code page 437's double frame and the mark of the chosen line.
constexpr char kFrameCorner = '\xC9';
constexpr char kFrameSide = '\xBA';
constexpr char kMark = '\x10';

// Whether `shown` has an item of the list at `column`: the mark or two
// blanks, then words.
bool ListLine(const std::string& shown, std::size_t column, bool marked) {
  if (column + 2 >= shown.size() || shown[0] != kFrameSide) return false;
  if (shown[column] != (marked ? kMark : ' ') || shown[column + 1] != ' ') return false;
  if (shown[column + 2] == ' ') return false;
  return shown.find_first_not_of(' ', 1) == (marked ? column : column + 2);
}

std::optional<MarkedList> FindMarkedList(const TextConsole& text) {
  if (text.RowText(1).empty() || text.RowText(1)[0] != kFrameCorner) return std::nullopt;
  std::optional<MarkedList> found;
  for (int row = 2; row < TextConsole::kRows; ++row) {
    const std::string shown = text.RowText(row);
    const std::size_t column = shown.find(kMark);
    if (column == std::string::npos || !ListLine(shown, column, true)) continue;
    if (found) return std::nullopt;  // two marks: no plain choice
    found = MarkedList{column, row, row, row};
  }
  if (!found) return std::nullopt;
  while (found->first > 2 && ListLine(text.RowText(found->first - 1), found->column, false))
    --found->first;
  while (found->last < TextConsole::kRows - 1 &&
         ListLine(text.RowText(found->last + 1), found->column, false))
    ++found->last;
  return found;
}

// A click on a line of a marked list moves the mark there and presses
// Enter, as the reader would with Up, Down and Enter.
std::optional<std::vector<Key>> OnMarkedList(const TextConsole& text, int row) {
  const std::optional<MarkedList> list = FindMarkedList(text);
  if (!list || row < list->first || row > list->last) return std::nullopt;
  std::vector<Key> keys;
  for (int at = list->marked; at != row; at += row > at ? 1 : -1)
    keys.push_back(Key::Extended(row > at ? kDownScan : kUpScan));
  keys.push_back(Key::Char(kEnterKey));
  return keys;
}

std::vector<Key> OnText(const PointerEvent& event, const TextConsole& text) {
  const bool chart = text.RowText(kChartHelpRow).find(kChartHelp) != std::string::npos;
  if (event.action != PointerAction::kClick) {
    if (!chart) return {};
    return {Key::Extended(event.action == PointerAction::kWheelOn ? kDownScan : kUpScan)};
  }
  const int column = event.x / kCell + 1;
  const int row = event.y / kCell + 1;
  if (const std::optional<Key> named = NamedKeyAt(text, column, row)) return {*named};
  if (const std::optional<Key> offered = OfferedLetterAt(text, column, row)) return {*offered};
  if (!chart) {
    if (std::optional<std::vector<Key>> chosen = OnMarkedList(text, row)) return *chosen;
  }
  // A chart's own lines are the book's words: no key picks one.
  return {};
}

}  // namespace

std::vector<Key> KeysForPointer(const PointerEvent& event, const Display& display) {
  if (event.x < 0 || event.x >= kScreenWidth || event.y < 0 || event.y >= kScreenHeight) return {};
  if (display.mode == VideoMode::kText) return OnText(event, display.text);
  const Surface& screen = display.graphics;
  const ScreenWords& words = screen.Words();
  // A box open over the page (the colour picker, the search's entry) takes
  // its own keys: nothing under it is the pointer's.
  if (!words.dialog.empty()) return {};
  if (!words.selected_button.empty()) {
    const std::optional<int> highlighted = HighlightedButton(screen);
    if (!highlighted) return {};
    return OnMenu(event, *highlighted);
  }
  if (IsIndex(screen)) return OnIndex(event, words);
  // A page shown without the bar waits for any key to go on (help, a page
  // the search found): a blank goes on and chooses nothing.
  if (event.action == PointerAction::kClick) return {Key::Char(' ')};
  return {};
}

}  // namespace folio
