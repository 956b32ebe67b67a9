#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pc/module_loader.h"

namespace folio {

// Modules linked into the program itself, for tests: each entry is given
// by address, and a module or entry not given fails as a missing shared
// library or symbol does.
class MemoryModuleLoader : public ModuleLoader {
 public:
  void Add(const std::string& module, const std::string& entry, void* address) {
    entries_[{module, entry}] = address;
  }

  void* FindEntry(const std::string& module, const std::string& entry,
                  std::string& error) override {
    asked_.push_back(module);
    bool known = false;
    for (const auto& [name, address] : entries_) known = known || name.first == module;
    if (!known) {
      error = module + ".so: cannot open shared object file: No such file or directory";
      return nullptr;
    }
    const auto found = entries_.find({module, entry});
    if (found == entries_.end()) {
      error = module + ".so: undefined symbol: " + entry;
      return nullptr;
    }
    return found->second;
  }

  // The modules asked for, in order, once each time.
  const std::vector<std::string>& Asked() const { return asked_; }

 private:
  std::map<std::pair<std::string, std::string>, void*> entries_;
  std::vector<std::string> asked_;
};

}  // namespace folio
