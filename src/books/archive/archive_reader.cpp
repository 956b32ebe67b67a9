#include "books/archive/archive_reader.h"

#include <archive.h>
#include <archive_entry.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace folio {

namespace {

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Opener = std::function<int(archive*)>;

std::string LibraryError(archive* reader, std::string_view otherwise) {
  const char* text = archive_error_string(reader);
  return "is not a readable archive (" + OneLine(text != nullptr ? text : otherwise) + ")";
}

// A reader for the kinds of archive folio opens, and only those: every
// format it knows is one more parser facing untrusted bytes.
ArchivePtr OpenReader(const Opener& open, std::string& error) {
  ArchivePtr reader(archive_read_new(), &archive_read_free);
  if (!reader) {
    error = "cannot be read (out of memory)";
    return reader;
  }
  archive* a = reader.get();
  archive_read_support_filter_gzip(a);
  archive_read_support_format_zip(a);
  archive_read_support_format_lha(a);
  archive_read_support_format_7zip(a);
  archive_read_support_format_tar(a);
  archive_read_support_format_gnutar(a);
  archive_read_support_format_iso9660(a);
  if (open(a) != ARCHIVE_OK) {
    error = LibraryError(a, "unknown format");
    reader.reset();
  }
  return reader;
}

bool IsEncrypted(archive_entry* entry) { return archive_entry_is_encrypted(entry) != 0; }

// A plain file: links and special files bring no bytes of their own.
bool IsPlainFile(archive_entry* entry) {
  return archive_entry_filetype(entry) == AE_IFREG && archive_entry_hardlink(entry) == nullptr &&
         archive_entry_symlink(entry) == nullptr;
}

// An entry may come with no path at all: it is then an empty one, which no
// book file has.
std::string_view EntryPath(archive_entry* entry) {
  const char* path = archive_entry_pathname_utf8(entry);
  if (path == nullptr) path = archive_entry_pathname(entry);
  return path != nullptr ? path : "";
}

// The next entry, or nothing at the end; a failure sets `error`.
std::optional<archive_entry*> NextEntry(archive* reader, std::string& error) {
  archive_entry* entry = nullptr;
  const int status = archive_read_next_header(reader, &entry);
  if (status == ARCHIVE_EOF) return std::nullopt;
  if (status < ARCHIVE_WARN) {
    error = LibraryError(reader, "bad entry");
    return std::nullopt;
  }
  if (IsEncrypted(entry)) {
    error = "is encrypted";
    return std::nullopt;
  }
  return entry;
}

std::string OverLimit(std::uint64_t limit) {
  return "would unpack to more than " + std::to_string(limit >> 20) + " MB";
}

// First pass, headers only: where the book is.
bool FindRoot(const Opener& open, std::string& folder, std::string& error) {
  ArchivePtr reader = OpenReader(open, error);
  if (!reader) return false;
  std::vector<std::vector<std::string>> files;
  while (const std::optional<archive_entry*> entry = NextEntry(reader.get(), error)) {
    if (!IsPlainFile(*entry)) continue;
    if (std::optional<std::vector<std::string>> path = SafeArchivePath(EntryPath(*entry)))
      files.push_back(std::move(*path));
  }
  if (!error.empty()) return false;
  const ArchiveRoot root = ChooseArchiveRoot(files);
  if (!root.error.empty()) {
    error = root.error;
    return false;
  }
  folder = root.folder;
  return true;
}

// Second pass: the bytes of the files in the book's folder, counted as they
// come out of the decompressor.
bool ReadFolder(const Opener& open, const std::string& folder, std::uint64_t limit,
                ArchiveBookCollector& collector, std::string& error) {
  ArchivePtr reader = OpenReader(open, error);
  if (!reader) return false;
  while (const std::optional<archive_entry*> entry = NextEntry(reader.get(), error)) {
    if (!IsPlainFile(*entry)) continue;
    const std::optional<std::vector<std::string>> path = SafeArchivePath(EntryPath(*entry));
    if (!path) continue;
    const std::optional<std::string> name = NameInFolder(*path, folder);
    if (!name) continue;
    // A claim past the limit is refused before anything is unpacked.
    if (archive_entry_size_is_set(*entry) &&
        static_cast<std::uint64_t>(archive_entry_size(*entry)) > limit - collector.BytesRead()) {
      error = OverLimit(limit);
      return false;
    }
    collector.Begin(*name);
    char buffer[65536];
    for (;;) {
      const la_ssize_t got = archive_read_data(reader.get(), buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        error = LibraryError(reader.get(), "bad data");
        return false;
      }
      if (!collector.Append(std::string_view(buffer, static_cast<std::size_t>(got)))) {
        error = OverLimit(limit);
        return false;
      }
    }
  }
  return error.empty();
}

ArchiveBook ReadWith(const Opener& open, std::uint64_t limit) {
  ArchiveBook book;
  std::string folder;
  ArchiveBookCollector collector(limit);
  if (FindRoot(open, folder, book.error) &&
      ReadFolder(open, folder, limit, collector, book.error)) {
    book.files = collector.TakeFiles();
  }
  return book;
}

}  // namespace

ArchiveBook ReadArchiveBook(const std::filesystem::path& path, std::uint64_t limit) {
  const std::string name = path.string();
  return ReadWith([&](archive* a) { return archive_read_open_filename(a, name.c_str(), 65536); },
                  limit);
}

ArchiveBook ReadArchiveBookFromBytes(std::string_view bytes, std::uint64_t limit) {
  return ReadWith(
      [&](archive* a) { return archive_read_open_memory(a, bytes.data(), bytes.size()); }, limit);
}

}  // namespace folio
