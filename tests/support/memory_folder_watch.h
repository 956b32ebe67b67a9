#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hosts/folder_watch.h"

namespace folio {

// The watches of a run in memory, for tests: each folder asked for is
// noted, and Change tells the latest watch still alive, on the caller's
// thread, as the kernel would on a thread of its own.
class MemoryFolderWatches {
 public:
  // A starter that makes watches of this set.
  FolderWatchStarter Starter() {
    return [this](const std::filesystem::path& folder, FolderChanged changed,
                  std::string& /*error*/) -> std::unique_ptr<FolderWatch> {
      folders_.push_back(folder);
      return std::make_unique<Watch>(*this, std::move(changed));
    };
  }

  // Tells the live watch that `name` changed; false when none is alive.
  bool Change(const std::string& name) const {
    if (live_ == nullptr) return false;
    live_->changed(name);
    return true;
  }

  // Every folder a watch was started on, in order.
  const std::vector<std::filesystem::path>& Folders() const { return folders_; }

 private:
  struct Watch final : FolderWatch {
    Watch(MemoryFolderWatches& set, FolderChanged told) : owner(set), changed(std::move(told)) {
      owner.live_ = this;
    }
    ~Watch() override {
      if (owner.live_ == this) owner.live_ = nullptr;
    }
    MemoryFolderWatches& owner;
    FolderChanged changed;
  };

  std::vector<std::filesystem::path> folders_;
  Watch* live_ = nullptr;
};

}  // namespace folio
