// Page files are untrusted text: random scripts made of the format's own
// pieces must paint without harm and leave the page's promised end state.

#include <random>
#include <string>

#include "page_fixture.h"

namespace folio::testing {
namespace {

// Command heads and variants a page may hold, among them a trailing blank, an empty line, an
// unknown code and bi with a bad field.
constexpr std::string_view kCodes[] = {"style1", "style3", "style1 ", "so",   "fa", "dr", "li",
                                       "KY",     "KC",     "KV",      "KB",   "re", "ci", "el",
                                       "fl",     "te",     "ch",      "de",   "bi", "~",  "",
                                       "xx",     "bi 5C",  "bi 2R",   "bi xL"};
// Field texts at and beyond the limits of a 16-bit word, plus hex, blanks, empty and non-numeric
// ones.
constexpr std::string_view kFields[] = {"0",     "1",      "-1",     "10",    "320",    "199",
                                        "639",   "640",    "40000",  "$FFFF", "-32768", "32767",
                                        "$7fff", "1.5",    " 12",    "12 ",   "",       "abc",
                                        "99999", "   100", "-$8000", "255",   "256",    "11"};

// Seeded, so the same pages come back on every run.
class RandomScript {
 public:
  explicit RandomScript(unsigned seed) : random_(seed) {}

  std::string Page() {
    std::string page;
    const int lines = Below(40);
    for (int n = 0; n < lines; ++n) page += Line() + "\r\n";
    // In one page out of four, drops the last CR LF.
    if (!page.empty() && Below(4) == 0) page.resize(page.size() - 2);  // no line end at the end
    return page;
  }

 private:
  // Uniform over 0 to n - 1; n must be positive.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Line() {
    // Cases 3 to 5 give a command line, so about half the lines start with a code.
    switch (Below(6)) {
      case 0:
        return "";
      case 1:
        // A run of up to 99 copies of one of five characters.
        return std::string(Below(100), "X /~$"[Below(5)]);
      case 2:
        return Fields();  // a data line
      default: {
        std::string line(kCodes[Below(std::size(kCodes))]);
        // Up to 13 blanks shift the fields into other columns.
        line += std::string(Below(14), ' ');
        return line + Fields();
      }
    }
  }

  std::string Fields() {
    std::string fields;
    const int count = Below(8);
    for (int n = 0; n < count; ++n) {
      if (n > 0) fields += '/';
      fields += kFields[Below(std::size(kFields))];
    }
    return fields;
  }

  std::mt19937 random_;
};

TEST_F(PageTest, RandomPagesEndInThePromisedState) {
  RandomScript script(20240607);
  for (int page = 0; page < 400; ++page) {
    const std::string bytes = script.Page();
    // Clearing the log means only this page's speaker calls are checked.
    host_.log.clear();
    PaintRaw(bytes);
    SCOPED_TRACE(bytes);
    EXPECT_EQ(Screen().LineThickness(), kNormWidth);
    // A refused pattern leaves the earlier fill style, so only patterns up to kCloseDotFill are
    // compared.
    if (memory_.fill_pattern <= kCloseDotFill) {
      EXPECT_EQ(Screen().FillPattern(), memory_.fill_pattern);
      EXPECT_EQ(Screen().FillColour(), 1);
    }
    // The speaker is silent after every page.
    for (auto it = host_.log.rbegin(); it != host_.log.rend(); ++it) {
      if (it->starts_with("tone")) ADD_FAILURE() << "a tone is left on";
      if (*it == "silence") break;
    }
    // Stops at the first failing page, so the trace shown belongs to it.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace folio::testing
