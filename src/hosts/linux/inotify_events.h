#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace folio {

// What one read of an inotify descriptor watching a folder says.
struct InotifyEvents {
  std::vector<std::string> names;  // each changed file's name, in order, repeats kept
  bool lost = false;               // the kernel's queue overflowed, or the bytes were cut
  bool folder_gone = false;        // the folder itself was deleted or moved away
};

// Reads the records of `bytes` (struct inotify_event, each followed by its
// NUL-padded name); a record that runs past the end ends the reading, as
// lost changes.
InotifyEvents ReadInotifyEvents(std::span<const uint8_t> bytes);

}  // namespace folio
