/*
 * Serves a book from an in-memory map of names to bytes, plus a set of names that act as folders.
 * Read, ReplaceWhole and Exists refuse names that IsPlainName rejects, then resolve the name
 * through HeldName, so a name asked for in another spelling reaches the entry actually stored.
 * Put, Remove and PutFolder skip that step and use names exactly as given.
 */
#include "pc/memory_book_files.h"

#include <cerrno>
#include <utility>

#include "pc/dos_names.h"
#include "pc/runtime_error.h"

namespace folio {

MemoryBookFiles::MemoryBookFiles(std::map<std::string, std::string, std::less<>> files,
                                 std::string where)
    : files_(std::move(files)), where_(std::move(where)) {}

std::string MemoryBookFiles::HeldName(std::string_view name) const {
  // An exact match skips building the full list of names.
  if (files_.contains(name) || folders_.contains(name)) return std::string(name);
  const std::vector<std::string> names = Names();
  // With no match the name comes back as asked, so reads miss it and ReplaceWhole stores a new
  // entry under that spelling.
  return FindDosName(name, names).value_or(std::string(name));
}

std::vector<std::string> MemoryBookFiles::Names() const {
  std::vector<std::string> names;
  names.reserve(files_.size() + folders_.size());
  for (const auto& [name, bytes] : files_) names.push_back(name);
  names.insert(names.end(), folders_.begin(), folders_.end());
  return names;
}

FileReadOutcome MemoryBookFiles::Read(std::string_view name, std::string& bytes) const {
  bytes.clear();
  if (!IsPlainName(name)) return {kErrorFileNotFound, true, ENOENT, {}};
  const std::string held = HeldName(name);
  // Folders are checked before files, so a folder name gives access denied (EISDIR), never its
  // bytes.
  if (folders_.contains(held)) return {kErrorAccessDenied, true, EISDIR, {}};
  const auto found = files_.find(held);
  if (found == files_.end()) return {kErrorFileNotFound, true, ENOENT, {}};
  bytes = found->second;
  return {};
}

FileReadOutcome MemoryBookFiles::ReadStart(std::string_view name, std::string& bytes,
                                           std::size_t most) const {
  FileReadOutcome outcome = Read(name, bytes);
  // Read has already cleared `bytes` on failure, so an error outcome leaves it empty.
  if (bytes.size() > most) bytes.resize(most);
  return outcome;
}

int MemoryBookFiles::ReplaceWhole(std::string_view name, std::string_view bytes) {
  if (!IsPlainName(name)) return kErrorFileNotFound;
  // Under the name the file already has, as on disk.
  std::string held = HeldName(name);
  if (folders_.contains(held)) return kErrorAccessDenied;
  files_.insert_or_assign(std::move(held), std::string(bytes));
  return 0;
}

bool MemoryBookFiles::Exists(std::string_view name) const {
  return IsPlainName(name) && files_.contains(HeldName(name));
}

void MemoryBookFiles::Put(std::string_view name, std::string_view bytes) {
  files_.insert_or_assign(std::string(name), std::string(bytes));
}

void MemoryBookFiles::Remove(std::string_view name) {
  const auto found = files_.find(name);
  if (found != files_.end()) files_.erase(found);
}

void MemoryBookFiles::PutFolder(std::string_view name) {
  // Dropping any file of that name first means Exists reports false for it.
  Remove(name);
  folders_.emplace(name);
}

}  // namespace folio
