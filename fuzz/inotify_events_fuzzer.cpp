// Reads the fuzz input as what a read of an inotify descriptor gave, and
// checks what the reader promises: each name is one the bytes hold, without
// a NUL, and never empty; records that end cleanly read the same twice over.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "hosts/linux/inotify_events.h"

namespace folio {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "inotify_events_fuzzer: %s\n", what);
  std::abort();
}

void Check(std::span<const uint8_t> bytes) {
  const InotifyEvents events = ReadInotifyEvents(bytes);
  const std::string held(bytes.begin(), bytes.end());
  std::size_t name_bytes = 0;
  for (const std::string& name : events.names) {
    if (name.empty()) Fail("an empty name");
    if (name.find('\0') != std::string::npos) Fail("a name holds a NUL");
    if (held.find(name) == std::string::npos) Fail("a name the bytes do not hold");
    name_bytes += name.size();
  }
  if (name_bytes > bytes.size()) Fail("more name bytes than bytes");
  if (events.lost || bytes.empty()) return;
  // Whole records, so the same again after them reads the same again.
  std::vector<uint8_t> twice(bytes.begin(), bytes.end());
  twice.insert(twice.end(), bytes.begin(), bytes.end());
  const InotifyEvents again = ReadInotifyEvents(twice);
  std::vector<std::string> expected = events.names;
  expected.insert(expected.end(), events.names.begin(), events.names.end());
  if (again.names != expected || again.lost || again.folder_gone != events.folder_gone)
    Fail("whole records read differently twice over");
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  folio::Check(std::span<const uint8_t>(data, size));
  return 0;
}
