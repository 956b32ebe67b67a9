#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace folio {

// Told the name of a file of the watched folder that changed on disk, or an
// empty name when changes were lost (any file may have changed). Called on
// the watch's own thread, or wherever an in-memory watch is told.
using FolderChanged = std::function<void(const std::string& name)>;

// A folder's files watched for changes while it lives: a file written and
// closed, created, deleted, or renamed into or out of the folder.
class FolderWatch {
 public:
  virtual ~FolderWatch() = default;
};

// Starts watching `folder`, telling `changed`; nullptr with `error` saying
// why when it cannot be watched.
using FolderWatchStarter = std::function<std::unique_ptr<FolderWatch>(
    const std::filesystem::path& folder, FolderChanged changed, std::string& error)>;

}  // namespace folio
