#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pc/book_files.h"

namespace folio {

// A book held in memory: file names to their bytes. Replacing a file stores
// the new bytes; nothing reaches the disk.
class MemoryBookFiles : public BookFiles {
 public:
  static constexpr const char* kInMemory = "the book in memory";

  MemoryBookFiles() = default;
  // `where` names the book in messages (the archive it came from, say).
  explicit MemoryBookFiles(std::map<std::string, std::string, std::less<>> files,
                           std::string where = kInMemory);

  FileReadOutcome Read(std::string_view name, std::string& bytes) const override;
  FileReadOutcome ReadStart(std::string_view name, std::string& bytes,
                            std::size_t most) const override;
  int ReplaceWhole(std::string_view name, std::string_view bytes) override;
  bool Exists(std::string_view name) const override;
  // Memory holds no links or permissions: every file can be replaced.
  std::string WhyNotRewritable(std::string_view /*name*/) const override { return {}; }
  std::vector<std::string> Names() const override;
  std::string Where() const override { return where_; }

  // Put, Remove and PutFolder take names as spelt, without folding case.
  void Put(std::string_view name, std::string_view bytes);
  void Remove(std::string_view name);
  // A name that then fails every read and replace as a folder would.
  void PutFolder(std::string_view name);
  const std::map<std::string, std::string, std::less<>>& Files() const { return files_; }

 private:
  // The name `name` opens: itself when held, otherwise the one held in
  // another case (see dos_names.h).
  std::string HeldName(std::string_view name) const;

  std::map<std::string, std::string, std::less<>> files_;
  std::set<std::string, std::less<>> folders_;
  std::string where_ = kInMemory;
};

}  // namespace folio
