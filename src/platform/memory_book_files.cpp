/*
 * Keeps a book as a sorted map of names to bytes, with a separate set of names that act as
 * folders; reads and replaces check the name, then the folders, then the files, answering as a
 * folder on disk would.
 */
#include "platform/memory_book_files.h"

#include <utility>

#include "platform/runtime_error.h"

namespace folio {

MemoryBookFiles::MemoryBookFiles(std::map<std::string, std::string, std::less<>> files)
    : files_(std::move(files)) {}

FileReadOutcome MemoryBookFiles::Read(std::string_view name, std::string& bytes) const {
  bytes.clear();
  if (!IsPlainName(name)) return {kErrorFileNotFound, true};
  // Checked before the files, so a folder name fails as access denied.
  if (folders_.contains(name)) return {kErrorAccessDenied, true};
  const auto found = files_.find(name);
  if (found == files_.end()) return {kErrorFileNotFound, true};
  bytes = found->second;
  return {};
}

int MemoryBookFiles::ReplaceWhole(std::string_view name, std::string_view bytes) {
  if (!IsPlainName(name)) return kErrorFileNotFound;
  if (folders_.contains(name)) return kErrorAccessDenied;
  files_.insert_or_assign(std::string(name), std::string(bytes));
  return 0;
}

bool MemoryBookFiles::Exists(std::string_view name) const {
  return IsPlainName(name) && files_.contains(name);
}

// Unlike ReplaceWhole, takes any name and ignores folders.
void MemoryBookFiles::Put(std::string_view name, std::string_view bytes) {
  files_.insert_or_assign(std::string(name), std::string(bytes));
}

void MemoryBookFiles::Remove(std::string_view name) {
  const auto found = files_.find(name);
  if (found != files_.end()) files_.erase(found);
}

void MemoryBookFiles::PutFolder(std::string_view name) {
  // Any file of that name goes first, so the name no longer reads as a file.
  Remove(name);
  folders_.emplace(name);
}

}  // namespace folio
