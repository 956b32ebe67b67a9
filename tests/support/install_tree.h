#pragma once

#include <filesystem>

namespace folio::testing {

// Installs the build this test belongs to under `prefix` with
// `cmake --install`, as a package would lay it out; whether that worked.
bool InstallBuildInto(const std::filesystem::path& prefix);

}  // namespace folio::testing
