#pragma once

#include <string>
#include <string_view>

#include "pc/printer.h"

namespace folio {

// LPT1 in a web page: what is printed is kept, and after each print-out
// the page offers everything printed so far as a file to download, as the
// window's printer file holds it.
class DownloadPrinter : public Printer {
 public:
  void Write(std::string_view bytes) override { printed_.append(bytes); }
  void EndJob() override;

 private:
  std::string printed_;
};

}  // namespace folio
