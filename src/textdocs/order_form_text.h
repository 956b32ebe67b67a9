#pragma once

#include <string>
#include <vector>

namespace folio {

// What the reader answered, for one printing of the order form.
struct OrderAnswers {
  std::string name;
  std::string address_line_1;
  std::string address_line_2;
  std::string address_line_3;  // optional: left out of the form when empty
  std::string address_line_4;  // optional
  std::string phone;           // optional
  char disk_size_key = '5';    // '5' or '3'
};

// The printed form, one string a line, without line ends.
std::vector<std::string> OrderFormLines(const OrderAnswers& answers);

}  // namespace folio
