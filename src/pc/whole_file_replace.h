#pragma once

#include <filesystem>
#include <string_view>

namespace folio {

// How replacing a file went: the step that failed and the system's error.
struct ReplaceOutcome {
  enum class Step { kNone, kCreate, kWrite, kRename };
  Step failed = Step::kNone;
  int system_error = 0;  // errno; EEXIST when no free temporary name was found

  bool Ok() const { return failed == Step::kNone; }
};

// Replaces `target` with a file holding `bytes`: they go to a fresh file
// beside it, synced to the disk unless `synced` is false (files that can be
// made again), which then takes its place in one rename, so a reader sees
// the old file or the new one, never half of one. The new file keeps
// the permissions of the one it replaces. A failure at any step
// leaves the old file and no temporary.
ReplaceOutcome ReplaceFileWhole(const std::filesystem::path& target, std::string_view bytes,
                                bool synced = true);

}  // namespace folio
