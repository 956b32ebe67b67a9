/*
 * Installs the current build tree under a chosen prefix through the shell.
 */
#include "support/install_tree.h"

#include <cstdlib>
#include <string>

namespace folio::testing {

bool InstallBuildInto(const std::filesystem::path& prefix) {
  // Each path is wrapped in double quotes for the shell and the output is discarded; any nonzero
  // result from system counts as failure.
  const std::string command = std::string("\"") + FOLIO_CMAKE_COMMAND + "\" --install \"" +
                              FOLIO_BUILD_DIR + "\" --prefix \"" + prefix.string() +
                              "\" >/dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace folio::testing
