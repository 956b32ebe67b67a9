#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "hosts/folder_watch.h"

namespace folio {

// A FolderWatch on the kernel's file notification (inotify): a thread of its
// own sleeps in poll() on the notification descriptor and a wake pipe, and
// tells `changed` of each change as it comes. The watch ends with the object
// (or when the folder goes). Nullptr with `error` saying why when the
// folder cannot be watched.
std::unique_ptr<FolderWatch> StartInotifyWatch(const std::filesystem::path& folder,
                                               FolderChanged changed, std::string& error);

}  // namespace folio
