#include "hosts/linux/inotify_events.h"

#include <sys/inotify.h>

#include <cstring>

namespace folio {

namespace {

// The changes that can alter what a file of the folder holds or whether it
// is there. Not each write: a file being written is read once it is closed.
constexpr uint32_t kFileChanges =
    IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM;
constexpr uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

}  // namespace

InotifyEvents ReadInotifyEvents(std::span<const uint8_t> bytes) {
  InotifyEvents events;
  std::size_t at = 0;
  while (at < bytes.size()) {
    inotify_event header;
    if (bytes.size() - at < sizeof header) {
      events.lost = true;
      break;
    }
    // Copied out: the records need not be aligned in `bytes`.
    std::memcpy(&header, bytes.data() + at, sizeof header);
    at += sizeof header;
    if (header.len > bytes.size() - at) {
      events.lost = true;
      break;
    }
    const auto* name = reinterpret_cast<const char*>(bytes.data() + at);
    const std::size_t name_length = ::strnlen(name, header.len);
    at += header.len;
    if ((header.mask & IN_Q_OVERFLOW) != 0) events.lost = true;
    if ((header.mask & kFolderGone) != 0) events.folder_gone = true;
    if ((header.mask & kFileChanges) != 0 && name_length > 0)
      events.names.emplace_back(name, name_length);
  }
  return events;
}

}  // namespace folio
