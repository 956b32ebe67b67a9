#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace folio::testing {

// A file of tests/data/ in the source tree: expected outputs kept beside the
// tests that compare against them.
std::filesystem::path TestDataPath(std::string_view name);

// The file's LF-ended lines, without their line ends; a last line without
// an LF counts too.
std::vector<std::string> ReadLines(const std::filesystem::path& path);

}  // namespace folio::testing
