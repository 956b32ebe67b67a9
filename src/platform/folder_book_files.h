#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/book_files.h"

namespace folio {

// The book's files in a folder on disk.
class FolderBookFiles : public BookFiles {
 public:
  explicit FolderBookFiles(std::filesystem::path dir);

  const std::filesystem::path& Dir() const { return dir_; }

  FileReadOutcome Read(std::string_view name, std::string& bytes) const override;
  // The new bytes go to a temporary file beside the target, synced, which
  // then takes the target's place in one rename; no temporary is left.
  int ReplaceWhole(std::string_view name, std::string_view bytes) override;
  bool Exists(std::string_view name) const override;

 private:
  std::filesystem::path dir_;
};

}  // namespace folio
