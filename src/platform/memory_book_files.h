#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/book_files.h"

namespace folio {

// A book held in memory: file names to their bytes. Replacing a file stores
// the new bytes; nothing reaches the disk.
class MemoryBookFiles : public BookFiles {
 public:
  MemoryBookFiles() = default;
  explicit MemoryBookFiles(std::map<std::string, std::string, std::less<>> files);

  FileReadOutcome Read(std::string_view name, std::string& bytes) const override;
  int ReplaceWhole(std::string_view name, std::string_view bytes) override;
  bool Exists(std::string_view name) const override;

  void Put(std::string_view name, std::string_view bytes);
  void Remove(std::string_view name);
  // A name that then fails every read and replace as a folder would.
  void PutFolder(std::string_view name);
  const std::map<std::string, std::string, std::less<>>& Files() const { return files_; }

 private:
  std::map<std::string, std::string, std::less<>> files_;
  std::set<std::string, std::less<>> folders_;
};

}  // namespace folio
