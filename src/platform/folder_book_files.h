#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/book_files.h"

namespace folio {

// Whether a replaced file is on the disk before it takes its place: the
// viewer's files are; pictures that a run can make again need not wait.
enum class WriteDurability { kSynced, kUnsynced };

// The book's files in a folder on disk.
class FolderBookFiles : public BookFiles {
 public:
  // `where` names the folder in messages as the reader gave it; by default,
  // its path.
  explicit FolderBookFiles(std::filesystem::path dir, std::string where = {},
                           WriteDurability durability = WriteDurability::kSynced);

  const std::filesystem::path& Dir() const { return dir_; }

  FileReadOutcome Read(std::string_view name, std::string& bytes) const override;
  // The new bytes go to a temporary file beside the target, synced (unless
  // kUnsynced), which then takes the target's place in one rename; no
  // temporary is left.
  int ReplaceWhole(std::string_view name, std::string_view bytes) override;
  bool Exists(std::string_view name) const override;
  std::vector<std::string> Names() const override;
  std::string Where() const override { return where_; }

 private:
  // The path of the file `name` opens: the name as given when something has
  // it, otherwise the entry that has it in another case.
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path dir_;
  std::string where_;
  WriteDurability durability_;
};

}  // namespace folio
