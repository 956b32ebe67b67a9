#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/printer.h"

namespace folio {

// A printer that keeps what it is sent, for tests and fuzzers.
class MemoryPrinter : public Printer {
 public:
  void Write(std::string_view bytes) override { printed_.append(bytes); }
  void EndJob() override { job_ends_.push_back(printed_.size()); }
  const std::string& Printed() const { return printed_; }
  // How much had been printed at the end of each job.
  const std::vector<std::size_t>& JobEnds() const { return job_ends_; }

 private:
  std::string printed_;
  std::vector<std::size_t> job_ends_;
};

}  // namespace folio
