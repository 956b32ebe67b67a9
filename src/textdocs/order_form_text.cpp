#include "textdocs/order_form_text.h"

#include <array>
#include <string_view>

namespace folio {

namespace {

// The heading. The columns of the product table below line up only with
// these exact blanks: quantity 3-7, product 10-40, price 43-52, subtotal
// 55-62.
constexpr std::array<std::string_view, 5> kHeading = {
    "                           Order form",   "                         MAPLEBROOK SOFT",
    "                          P.O. Box 4417", "                       Quillmere, ZZ 00000",
    "                           555-555-0142",
};

constexpr std::string_view kDiskSize525 = "  Disk size required: 5.25\"";
constexpr std::string_view kDiskSize35 = "  DISK SIZE REQUIRED: 3.5\"";

// Everything from the blank line after the disk size to the end of the form.
constexpr std::array<std::string_view, 29> kProductsAndFooter = {
    "",
    "  Qty.   Product                          price each  subtotal",
    "  =====  ===============================  ==========  ========",
    "",
    "  _____  _Registration: GEARWISE MANUAL_  ___$9.95__  ________",
    "          (free with any purchase below)",
    "",
    "  _____  _RECIPE FILER__________________  ___$9.95__  ________",
    "",
    "  _____  _THE LIMERICK FACTORY__________  ___$9.95__  ________",
    "",
    "  _____  _YARD WORK MADE QUICK & SIMPLE_  ___$9.95__  ________",
    "",
    "  _____  _THE KNOT BOOK_________________  ___$9.95__  ________",
    "",
    "  _____  _LISTKEEPER____________________  ___$9.95__  ________",
    "",
    "  _____  _SIDE INCOME STARTER PLAN _____  ___$9.95__  ________",
    "",
    "  _____  _SHEET-METAL SOLDERING COACH___  ___$9.95__  ________",
    "",
    "                                                total:________",
    "",
    "  There is no charge for postage, handling or tax!",
    "",
    "  Send  check, money order or cash  to MAPLEBROOK  SOFT, P.O.",
    "  Box 4417 Quillmere, ZZ 00000.",
    "",
    "",
};

constexpr std::string_view kIndent = "  ";

}  // namespace

std::vector<std::string> OrderFormLines(const OrderAnswers& answers) {
  std::vector<std::string> lines(kHeading.begin(), kHeading.end());
  lines.emplace_back();
  lines.emplace_back("  Ship to:");
  lines.emplace_back();
  // Name and the first two address lines print even when empty, as two
  // blanks, so the reader can fill them in by hand.
  lines.push_back(std::string(kIndent) + answers.name);
  lines.push_back(std::string(kIndent) + answers.address_line_1);
  lines.push_back(std::string(kIndent) + answers.address_line_2);
  if (!answers.address_line_3.empty())
    lines.push_back(std::string(kIndent) + answers.address_line_3);
  if (!answers.address_line_4.empty())
    lines.push_back(std::string(kIndent) + answers.address_line_4);
  if (!answers.phone.empty()) lines.push_back("  phone: " + answers.phone);
  lines.emplace_back();
  lines.emplace_back(answers.disk_size_key == '3' ? kDiskSize35 : kDiskSize525);
  lines.insert(lines.end(), kProductsAndFooter.begin(), kProductsAndFooter.end());
  return lines;
}

}  // namespace folio
