#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pc/book_files.h"

namespace folio {

// The book's files in a folder on disk. The folder is untrusted: only its
// regular files are read, a link only when it stays inside the folder, and
// nothing opened can hold the reader up (a pipe) or outgrow the bound on a
// book file.
class FolderBookFiles : public BookFiles {
 public:
  // `where` names the folder in messages as the reader gave it; by default,
  // its path.
  explicit FolderBookFiles(std::filesystem::path dir, std::string where = {});

  const std::filesystem::path& Dir() const { return dir_; }

  FileReadOutcome Read(std::string_view name, std::string& bytes) const override;
  FileReadOutcome ReadStart(std::string_view name, std::string& bytes,
                            std::size_t most) const override;
  // The new bytes go to a temporary file beside the target, synced, which
  // then takes the target's place in one rename; no temporary is left, and
  // those that a run killed part-way left, older than this object, are
  // removed. A link is replaced, its target left alone; anything else that
  // is no regular file is refused.
  int ReplaceWhole(std::string_view name, std::string_view bytes) override;
  // From here on, ReplaceWhole leaves each file to be synced by SyncWritten,
  // which syncs them all at once: a new book of many files costs the disk
  // one sync, not one a file.
  void DeferSyncs() { synced_ = false; }
  // 0 once what was written is on the disk; a DOS error when it cannot be.
  int SyncWritten() const;
  bool Exists(std::string_view name) const override;
  std::string WhyNotRewritable(std::string_view name) const override;
  std::vector<std::string> Names() const override;
  std::string Where() const override { return where_; }

 private:
  // The path of the file `name` opens: the name as given when something has
  // it, otherwise the entry that has it in another case.
  std::filesystem::path PathOf(std::string_view name) const;
  // Reads `name`, at most `most` bytes, refusing a longer file when
  // `refuse_longer`.
  FileReadOutcome ReadBounded(std::string_view name, std::string& bytes, std::size_t most,
                              bool refuse_longer) const;
  // Removes the temporaries of `target` that an earlier run left behind.
  void RemoveStaleTemporaries(const std::filesystem::path& target) const;

  std::filesystem::path dir_;
  std::string where_;
  std::filesystem::file_time_type opened_;
  bool synced_ = true;
};

}  // namespace folio
