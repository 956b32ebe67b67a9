#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/folio_test_support.h"

namespace folio::testing {

// The command line of a headless run of folio over `book`. Paths left empty
// and empty keys are left off the command line; `extra` goes last.
struct HeadlessRun {
  std::filesystem::path book{};
  std::string keys{};
  std::filesystem::path shots{};
  std::filesystem::path events{};
  std::filesystem::path printer{};
  std::vector<std::string> extra{};
  std::filesystem::path binary{FOLIO_BINARY};  // another folio: an installed one

  std::vector<std::string> Args() const;
  // Runs `binary` with Args(), started in `cwd` (see RunFolio).
  RunResult Run(const std::filesystem::path& cwd = {}) const;
};

}  // namespace folio::testing
