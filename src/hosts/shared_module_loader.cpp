#include "hosts/shared_module_loader.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

#include "pc/one_line.h"

namespace folio {

namespace {

std::string LastLoaderError() {
  const char* text = dlerror();
  return OneLine(text != nullptr ? text : "unknown error");
}

}  // namespace

SharedModuleLoader::SharedModuleLoader(std::vector<std::filesystem::path> folders,
                                       ModulePackages packages)
    : folders_(std::move(folders)), packages_(std::move(packages)) {}

void* SharedModuleLoader::Open(const std::string& module, std::string& error) {
  if (const auto found = opened_.find(module); found != opened_.end()) return found->second;
  const std::string file = module + ".so";
  if (folders_.empty()) error = file + ": no folder to look for it in";
  for (const std::filesystem::path& folder : folders_) {
    const std::filesystem::path path = folder / file;
    // RTLD_NOW: a symbol the module lacks is an error here, not a crash later.
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      opened_.emplace(module, handle);
      return handle;
    }
    error = LastLoaderError();
    // A module that is there but cannot be loaded (a library of its own
    // missing) is reported as such, not passed over for another folder.
    std::error_code absent;
    if (std::filesystem::exists(path, absent)) {
      if (const auto named = packages_.find(module); named != packages_.end()) {
        error += "; install the packages " + named->second;
      }
      break;
    }
  }
  return nullptr;
}

void* SharedModuleLoader::FindEntry(const std::string& module, const std::string& entry,
                                    std::string& error) {
  void* handle = Open(module, error);
  if (handle == nullptr) return nullptr;
  dlerror();  // a null symbol is told from a missing one by dlerror alone
  void* address = dlsym(handle, entry.c_str());
  if (address == nullptr) error = LastLoaderError();
  return address;
}

std::vector<std::filesystem::path> ModuleFolders(const std::filesystem::path& binary,
                                                 std::string_view module_folder) {
  if (binary.empty()) return {};
  const std::filesystem::path beside = binary.parent_path();
  return {beside, (beside / module_folder).lexically_normal()};
}

std::filesystem::path RunningBinary() {
  std::error_code error;
  std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return binary;
}

}  // namespace folio
