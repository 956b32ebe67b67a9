#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "e2e/menu_screens.h"

namespace folio::testing::menu_screens {
namespace {

// What the reader sees once a case's keys have been read.
enum class Shows { kPage, kHelp, kGotoIndex, kSearchDialog, kColourPicker, kOrderForm, kQuit };

struct MenuKeysCase {
  std::string keys;  // pressed on `start_page` with NEXT (button 3) highlighted
  Shows shows;
  int page = -1;   // the page shown, or recorded when the viewer quits
  int button = 3;  // the highlighted button, for Shows::kPage
  int start_page = 5;
  const char* resume = nullptr;  // "resume" in the book before the run
};

std::string Describe(const MenuKeysCase& c) {
  return "keys \"" + c.keys + "\" on page " + std::to_string(c.start_page);
}

void PrintTo(const MenuKeysCase& c, std::ostream* out) { *out << Describe(c); }

const MenuKeysCase kCases[] = {
    // Paging.
    {"b", Shows::kPage, 4},
    {"B", Shows::kPage, 4},
    {"{Up}", Shows::kPage, 4},
    {"{Alt+F1}", Shows::kPage, 4},
    {"n", Shows::kPage, 6},
    {"N", Shows::kPage, 6},
    {"{Down}", Shows::kPage, 6},
    {"p", Shows::kPage, 6},
    {"P", Shows::kPage, 6},
    {"{Alt+F9}", Shows::kPage, 6},
    {"{Enter}", Shows::kPage, 6},
    {"b", Shows::kPage, 0, 3, 0},    // BACK on the first page
    {"n", Shows::kPage, 77, 3, 77},  // NEXT on the last page
    // The highlight, which wraps round and stays put across commands.
    {"m", Shows::kPage, 5, 4},
    {"M", Shows::kPage, 5, 4},
    {"{Right}", Shows::kPage, 5, 4},
    {"{Alt+F6}", Shows::kPage, 5, 4},
    {"k", Shows::kPage, 5, 2},
    {"K", Shows::kPage, 5, 2},
    {"{Left}", Shows::kPage, 5, 2},
    {"{Alt+F4}", Shows::kPage, 5, 2},
    {"{Right}{Right}{Right}{Right}{Right}", Shows::kPage, 5, 8},
    {"{Right}{Right}{Right}{Right}{Right}{Right}", Shows::kPage, 5, 1},
    {"{Left}{Left}", Shows::kPage, 5, 1},
    {"{Left}{Left}{Left}", Shows::kPage, 5, 8},
    {"{Right}n", Shows::kPage, 6, 4},
    {"{Left}{Left}{Enter}{Esc}", Shows::kPage, 5, 1},
    // Enter runs the highlighted button.
    {"{Left}{Left}{Enter}", Shows::kHelp},
    {"{Left}{Enter}", Shows::kPage, 4, 2},
    {"{Right}{Enter}", Shows::kPage, 12, 4, 5, "12\r\n"},
    {"{Right}{Right}{Enter}", Shows::kQuit, 5},
    {"{Right}{Right}{Right}{Enter}", Shows::kGotoIndex},
    {"{Right}{Right}{Right}{Right}{Enter}", Shows::kSearchDialog, -1, 3, 56},
    {"{Right}{Right}{Right}{Right}{Enter}", Shows::kOrderForm, -1, 3, 57},
    {"{Right}{Right}{Right}{Right}{Right}{Enter}", Shows::kColourPicker, 5},
    // Letters and function keys run commands directly.
    {"h", Shows::kHelp},
    {"H", Shows::kHelp},
    {"{F1}", Shows::kHelp},
    {";", Shows::kHelp},
    {"r", Shows::kPage, 12, 3, 5, "12\r\n"},
    {"R", Shows::kPage, 5},  // no resume file: nothing changes
    {"g", Shows::kGotoIndex},
    {"G", Shows::kGotoIndex},
    {"s", Shows::kSearchDialog, -1, 3, 60},  // whatever button 7 shows
    {"S", Shows::kSearchDialog},
    {"o", Shows::kOrderForm, -1, 3, 3},
    {"O", Shows::kOrderForm},
    {"c", Shows::kColourPicker, 5},
    {"C", Shows::kColourPicker, 5},
    {"q", Shows::kQuit, 5},
    {"Q", Shows::kQuit, 5},
    {"{Esc}", Shows::kQuit, 5},
    {"{F10}", Shows::kQuit, 5},
    {"d", Shows::kQuit, 5},
    {"D", Shows::kQuit, 5},
    {"{Ctrl+F7}", Shows::kQuit, 5},
    // Keys that mean nothing here, extended keys whose scan codes are
    // letters of the first test included.
    {"{Home}", Shows::kPage, 5},
    {"{End}", Shows::kPage, 5},
    {"{PgDn}", Shows::kPage, 5},
    {"{Ins}", Shows::kPage, 5},
    {"{Del}", Shows::kPage, 5},
    {"{PgUp}", Shows::kPage, 5},
    {"x", Shows::kPage, 5},
    {"{Tab}", Shows::kPage, 5},
    // The help page takes one byte: an extended key's scan code goes on to
    // the menu loop as if typed.
    {"h{Down}", Shows::kPage, 6},
    {"h{Up}", Shows::kHelp},
    {"h{PgDn}", Shows::kQuit, 5},
    {"h{Home}", Shows::kGotoIndex},
    {"h{End}", Shows::kOrderForm},
    {"h{Ins}", Shows::kPage, 12, 3, 5, "12\r\n"},
    {"h{Del}", Shows::kSearchDialog},
    {"h{F8}", Shows::kPage, 4},
    {"h{F9}", Shows::kColourPicker, 5},
    {"h{F10}", Shows::kQuit, 5},
    {"h{Left}", Shows::kPage, 5, 2},
    {"h{Right}", Shows::kPage, 5, 4},
    {"h{Esc}", Shows::kPage, 5},
    {"hx", Shows::kPage, 5},
};

class MenuKeysTest : public ::testing::TestWithParam<MenuKeysCase> {};

TEST_P(MenuKeysTest, KeyLeadsToTheScreenOfItsCommand) {
  const MenuKeysCase& c = GetParam();
  BookRun run;
  if (c.resume != nullptr) run.book.Write("resume", c.resume);
  const RunResult result = run.Run(KeysToPage(c.start_page) + c.keys);
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.out, "");

  if (c.shows == Shows::kQuit) {
    EXPECT_EQ(run.book.Read("resume"), std::to_string(c.page) + "\r\n");
    EXPECT_FALSE(run.HasFinalShot("png") || run.HasFinalShot("txt"));
    return;
  }
  EXPECT_EQ(result.err, "folio: key script ended\n");
  // The run was cut off, not quit: no position is recorded.
  EXPECT_EQ(run.book.Exists("resume"), c.resume != nullptr);
  if (c.shows == Shows::kOrderForm) {
    EXPECT_TRUE(run.HasFinalShot("txt"));
    EXPECT_FALSE(run.HasFinalShot("png"));
    return;
  }
  const PngShot shot = run.FinalShot();
  switch (c.shows) {
    case Shows::kPage:
      EXPECT_EQ(ShownPageMark(shot), c.page);
      EXPECT_EQ(HighlightedButton(shot), c.button);
      break;
    case Shows::kHelp:
      EXPECT_EQ(ShownPageMark(shot), kHelpMark);
      EXPECT_EQ(HighlightedButton(shot), 0);  // no menu bar on the help page
      break;
    case Shows::kGotoIndex:
      EXPECT_EQ(ShownPageMark(shot), kGotoMark);
      break;
    case Shows::kSearchDialog:
      EXPECT_TRUE(ShowsSearchDialog(shot));
      break;
    case Shows::kColourPicker:
      EXPECT_EQ(ShownPageMark(shot), c.page);
      EXPECT_TRUE(ShowsColourPicker(shot));
      break;
    default:
      ADD_FAILURE() << "unexpected outcome";
  }
}

// A case's name in test lists: its keys, a word each ("h{Down}" gives
// "h_Down"), then its start page when that is not the usual one.
std::string CaseName(const ::testing::TestParamInfo<MenuKeysCase>& info) {
  const MenuKeysCase& c = info.param;
  std::string name;
  for (std::size_t at = 0; at < c.keys.size(); ++at) {
    if (!name.empty()) name += '_';
    const auto key = static_cast<unsigned char>(c.keys[at]);
    if (key == '{') {
      const std::size_t close = c.keys.find('}', at);
      for (const char k : c.keys.substr(at + 1, close - at - 1)) {
        if (std::isalnum(static_cast<unsigned char>(k))) name += k;
      }
      at = close;
    } else if (std::isalnum(key)) {
      name += static_cast<char>(key);
    } else {
      name += "Byte";
      name += std::to_string(key);
    }
  }
  if (c.start_page != MenuKeysCase{}.start_page) {
    name += "_OnPage";
    name += std::to_string(c.start_page);
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllKeys, MenuKeysTest, ::testing::ValuesIn(kCases), CaseName);

// Each key's shot shows the screen at the moment the key is asked for.
TEST(MenuKeys, StartsOnPageZeroWithNextHighlighted) {
  BookRun run;
  const RunResult result = run.Run("{Enter}{Enter}B");
  ASSERT_EQ(result.status, 0) << result.err;
  const int expected_pages[] = {0, 1, 2};
  for (int key = 1; key <= 3; ++key) {
    const PngShot shot = run.Shot(key);
    EXPECT_EQ(ShownPageMark(shot), expected_pages[key - 1]) << "key " << key;
    EXPECT_EQ(HighlightedButton(shot), 3) << "key " << key;
  }
  EXPECT_EQ(ShownPageMark(run.FinalShot()), 1);
}

}  // namespace
}  // namespace folio::testing::menu_screens
