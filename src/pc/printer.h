#pragma once

#include <string_view>

namespace folio {

// LPT1: a byte sink. A printer that cannot take the bytes is a failing
// device (run-time error 160).
class Printer {
 public:
  virtual ~Printer() = default;

  virtual void Write(std::string_view bytes) = 0;
  void WriteLine(std::string_view bytes = {});  // bytes, then CR LF
  // A print-out (a chart, an order form) has gone out whole. The parallel
  // port knows nothing of it; a printer that keeps pages can finish them.
  virtual void EndJob() {}
};

}  // namespace folio
