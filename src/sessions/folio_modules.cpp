/*
 * Gives the module search folders, found from the running binary, and each module's packages as
 * set when building.
 */
#include "sessions/folio_modules.h"

namespace folio {

std::vector<std::filesystem::path> FolioModuleFolders() {
  return ModuleFolders(RunningBinary(), FOLIO_MODULE_FOLDER);
}

ModulePackages FolioModulePackages() {
  ModulePackages packages{{"folio-window", FOLIO_WINDOW_PACKAGES},
                          {"folio-archive", FOLIO_ARCHIVE_PACKAGES},
                          {"folio-pdf", FOLIO_PDF_PACKAGES},
                          {"folio-speech", FOLIO_SPEECH_PACKAGES}};
  // Modules the build found no packages for are dropped from the list.
  std::erase_if(packages, [](const auto& module) { return module.second.empty(); });
  return packages;
}

}  // namespace folio
