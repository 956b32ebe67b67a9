#pragma once

#include <string>

namespace folio {

// The door to code folio opens only when it needs it: modules, shared
// libraries found by name, each handing back its interface through one
// entry. A module's libraries (a window's, an archive reader's) are loaded
// with it and not before.
class ModuleLoader {
 public:
  virtual ~ModuleLoader() = default;

  // The address of `entry` in the module `module` ("folio-window"), which is
  // opened on first use and stays open; nullptr, with `error` saying why in
  // one line (the system's words), when either cannot be found.
  virtual void* FindEntry(const std::string& module, const std::string& entry,
                          std::string& error) = 0;
};

// A module's entry: given the revision of the interface its caller was built
// with, the module's interface, or nullptr for any other revision, so that a
// module left over from another build of folio is refused, not called.
template <typename Interface>
using ModuleEntry = const Interface* (*)(int revision);

// The interface of the module that `Interface` names (its kModule, kEntry
// and kRevision), or nullptr with `error` saying why in one line.
template <typename Interface>
const Interface* LoadModule(ModuleLoader& loader, std::string& error) {
  void* address = loader.FindEntry(Interface::kModule, Interface::kEntry, error);
  if (address == nullptr) return nullptr;
  const auto entry = reinterpret_cast<ModuleEntry<Interface>>(address);
  const Interface* module = entry(Interface::kRevision);
  if (module == nullptr)
    error = std::string(Interface::kModule) + " is from another build of folio";
  return module;
}

}  // namespace folio
