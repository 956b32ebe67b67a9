#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace folio {

// The page scripts of the help page and of the index, besides the pages.
inline constexpr std::string_view kHelpFileName = "help";
inline constexpr std::string_view kGotoFileName = "goto";

// An entry of the index leads either to a page or to a chart (then back to
// the index). The table is the program's, not the book's: the index page
// only lists the entries.
struct GotoEntry {
  std::string_view typed;
  int16_t page;
  std::string_view chart;
};

inline constexpr std::array<GotoEntry, 16> kGotoEntries{{
    {"1", 0, {}},
    {"2", 5, {}},
    {"3", 6, {}},
    {"4", 7, {}},
    {"5", 26, {}},
    {"6", 26, {}},
    {"7", 28, {}},
    {"8", 31, {}},
    {"9", 33, {}},
    {"10", 41, {}},
    {"11", 48, {}},
    {"12", 54, {}},
    {"13", 55, {}},
    {"14", 0, "parts"},
    {"15", 0, "spokes"},
    {"16", 58, {}},
}};

// The charts the index leads to, by file name, in the order of its entries.
std::vector<std::string_view> ChartsOfTheIndex();

}  // namespace folio
