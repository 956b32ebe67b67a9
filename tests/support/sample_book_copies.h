#pragma once

// The sample book copied, packed into archives and images by the tools of
// the system, and the screens of the copies compared with the folder's.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace folio::testing {

// The sample book of the tree.
std::filesystem::path SampleBookDir();

// The sample book's own files, without the tree's hidden ones or a position
// left by reading it in place, copied into `to`.
void CopySampleBook(const std::filesystem::path& to);

// Runs a shell command in `dir` (the archive and disk tools are driven this
// way); a failing command fails the test.
void Shell(const std::filesystem::path& dir, const std::string& command);

// The files under `dir`, as relative paths with their bytes, in order.
std::vector<std::pair<std::string, std::string>> FolderContents(const std::filesystem::path& dir);

// Every shot of `shots` is the same picture, pixel for pixel, as the one of
// the same name in `expected`, there are as many, and more than 80.
void ExpectSameShots(const std::filesystem::path& expected, const std::filesystem::path& shots);

// Every page, the help page, the index and a chart, then quitting.
std::string KeysThroughTheBook();

}  // namespace folio::testing
