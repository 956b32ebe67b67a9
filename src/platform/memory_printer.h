#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace folio {

// A printer that keeps what it is sent, for tests and fuzzers.
class MemoryPrinter : public Printer {
 public:
  void Write(std::string_view bytes) override { printed_.append(bytes); }
  const std::string& Printed() const { return printed_; }

 private:
  std::string printed_;
};

}  // namespace folio
