#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/folio_test_support.h"

namespace folio::testing {

// A run of a program on input that may try to hang it: what RunProgram
// gives, and whether it was killed for outliving its deadline.
struct BoundedRunResult : RunResult {
  bool killed_at_deadline = false;
};

// Runs `argv` as RunProgram does, killing it (and saying so) if it is still
// running after `deadline`.
BoundedRunResult RunProgramBounded(const std::vector<std::string>& argv,
                                   const std::filesystem::path& cwd,
                                   std::chrono::milliseconds deadline);

}  // namespace folio::testing
