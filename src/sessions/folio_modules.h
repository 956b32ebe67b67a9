#pragma once

#include <filesystem>
#include <vector>

namespace folio {

// Where this folio's modules are: beside its binary in a build tree, or in
// the install's module folder found from the binary's folder.
std::vector<std::filesystem::path> FolioModuleFolders();

}  // namespace folio
