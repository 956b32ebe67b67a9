#pragma once

#include <filesystem>
#include <vector>

#include "hosts/shared_module_loader.h"

namespace folio {

// Where this folio's modules are: beside its binary in a build tree, or in
// the install's module folder found from the binary's folder.
std::vector<std::filesystem::path> FolioModuleFolders();

// The system's packages that hold each module's libraries, as the build
// found them (none where it could not tell).
ModulePackages FolioModulePackages();

}  // namespace folio
