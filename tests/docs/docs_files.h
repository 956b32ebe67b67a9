#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/folio_test_support.h"

namespace folio::testing {

// The application's id: the desktop entry's and the metadata's file names,
// the icon's name.
inline constexpr std::string_view kAppId = "io.github.folio_viewer.folio";

inline std::filesystem::path SourcePath(std::string_view relative) {
  return std::filesystem::path(FOLIO_SOURCE_DIR) / relative;
}

// Passes when `tool` is on PATH; otherwise names the package that brings it,
// so that a machine without it fails with a reason rather than a crash.
inline ::testing::AssertionResult ToolInstalled(std::string_view tool, std::string_view package) {
  if (OnPath(tool)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << tool << " is not installed: scripts/install-deps.sh installs it (Debian package "
         << package << ")";
}

// What `folio --version` says after "folio ", without its line end.
inline std::string FolioVersion() {
  const RunResult result = RunFolio({"--version"});
  std::string version = result.out;
  if (version.rfind("folio ", 0) == 0) version.erase(0, 6);
  while (!version.empty() && (version.back() == '\n' || version.back() == '\r')) version.pop_back();
  return version;
}

}  // namespace folio::testing
