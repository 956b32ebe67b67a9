#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pc/module_loader.h"

namespace folio {

// The system's packages that hold a module's own libraries, by module
// ("folio-window": "libsdl2-2.0-0 libx11-6").
using ModulePackages = std::map<std::string, std::string, std::less<>>;

// Modules as shared libraries ("folio-window.so"), opened with the system's
// dynamic loader from the first of `folders` that holds them. A module that
// is there and lacks a library of its own (a package installed without what
// it recommends) names the packages of `packages` that bring them.
class SharedModuleLoader : public ModuleLoader {
 public:
  explicit SharedModuleLoader(std::vector<std::filesystem::path> folders,
                              ModulePackages packages = {});

  void* FindEntry(const std::string& module, const std::string& entry, std::string& error) override;

 private:
  void* Open(const std::string& module, std::string& error);

  std::vector<std::filesystem::path> folders_;
  ModulePackages packages_;
  // Opened modules are never closed: objects they made (a window host),
  // and handlers their libraries registered, may outlive this loader.
  std::map<std::string, void*, std::less<>> opened_;
};

// Where folio's modules are looked for: beside the binary (a build tree),
// then in `module_folder` taken from the binary's folder (an installed
// folio, wherever its prefix lies).
std::vector<std::filesystem::path> ModuleFolders(const std::filesystem::path& binary,
                                                 std::string_view module_folder);

// The binary of this process, as the system knows it; empty when it cannot
// be told.
std::filesystem::path RunningBinary();

}  // namespace folio
