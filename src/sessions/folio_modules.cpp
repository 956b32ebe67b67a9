#include "sessions/folio_modules.h"

#include "hosts/shared_module_loader.h"

namespace folio {

std::vector<std::filesystem::path> FolioModuleFolders() {
  return ModuleFolders(RunningBinary(), FOLIO_MODULE_FOLDER);
}

}  // namespace folio
