#pragma once

#include <string>
#include <utility>

#include "pc/runtime_error.h"

namespace folio {

// One of folio's own outputs (the --events file, the --shots folder) could
// not be written. Not something the old PC could meet, so no run-time error
// report: main prints the message on standard error.
class OutputFailure : public ProgramExit {
 public:
  static constexpr int kStatus = 73;  // sysexits' "cannot create output file"

  explicit OutputFailure(std::string message)
      : ProgramExit(kStatus), message_(std::move(message)) {}
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace folio
