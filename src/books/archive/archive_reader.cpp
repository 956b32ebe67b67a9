#include "books/archive/archive_reader.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "books/archive/archive_source.h"

namespace folio {

namespace {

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

// Why the archive's reader stopped: the gunzipped stream's bound, or the
// library's words about the archive.
std::string ReaderError(const ArchiveSource& source, std::string_view otherwise) {
  if (source.OverLimit()) return UnpacksPastLimit(source.Limit());
  return source.LibraryError(otherwise);
}

// The next entry, or nothing at the end; a failure sets `error`.
std::optional<archive_entry*> NextEntry(const ArchiveSource& source, std::string& error) {
  archive_entry* entry = nullptr;
  const int status = archive_read_next_header(source.Reader(), &entry);
  if (status == ARCHIVE_EOF) return std::nullopt;
  // A damaged header the library would skip to look for the next (RETRY)
  // is a damaged archive.
  if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
    error = ReaderError(source, "bad entry");
    return std::nullopt;
  }
  if (IsEncrypted(entry)) {
    error = "is encrypted";
    return std::nullopt;
  }
  return entry;
}

// The entry's bytes, through the collector, which counts them all and keeps
// those of the entry it was last told to.
bool ReadEntryData(const ArchiveSource& source, archive_entry* entry, std::uint64_t limit,
                   ArchiveBookCollector& collector, std::string& error) {
  // A claim past the limit is refused before anything is unpacked.
  if (archive_entry_size_is_set(entry) &&
      static_cast<std::uint64_t>(archive_entry_size(entry)) > limit - collector.BytesRead()) {
    error = UnpacksPastLimit(limit);
    return false;
  }
  char buffer[65536];
  for (;;) {
    const la_ssize_t got = archive_read_data(source.Reader(), buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      error = ReaderError(source, "bad data");
      return false;
    }
    if (!collector.Append(std::string_view(buffer, static_cast<std::size_t>(got)))) {
      error = UnpacksPastLimit(limit);
      return false;
    }
  }
}

// One pass over the archive: every entry's bytes are unpacked and counted
// wherever it lies, the plain files kept by path; the book's folder is
// chosen at the end, from all of them. Skipping an entry would unpack it
// all the same, uncounted.
ArchiveBook ReadAllEntries(const ArchiveSource& source, std::uint64_t limit,
                           const std::optional<std::string>& chosen) {
  ArchiveBook book;
  ArchiveBookCollector collector(limit);
  std::uint64_t entries = 0;
  while (const std::optional<archive_entry*> entry = NextEntry(source, book.error)) {
    if (++entries > kArchiveEntryLimit) {
      book.error = "holds more than " + std::to_string(kArchiveEntryLimit) + " entries";
      return book;
    }
    std::optional<std::vector<std::string>> path;
    if (IsPlainFile(*entry)) path = SafeArchivePath(EntryPath(*entry));
    if (path)
      collector.Begin(JoinArchivePath(*path));
    else
      collector.BeginPassedOver();
    if (!ReadEntryData(source, *entry, limit, collector, book.error)) return book;
  }
  if (!book.error.empty()) return book;
  return BookAmongArchiveFiles(collector.TakeFiles(), chosen);
}

ArchiveBook ReadWith(const ArchiveSource::Opener& open, ArchiveKind kind, std::uint64_t limit,
                     const std::optional<std::string>& chosen) {
  ArchiveBook book;
  const std::unique_ptr<ArchiveSource> source = ArchiveSource::Open(open, kind, limit, book.error);
  if (!source) return book;
  return ReadAllEntries(*source, limit, chosen);
}

}  // namespace

ArchiveBook ReadArchiveBook(const std::filesystem::path& path, std::uint64_t limit,
                            const std::optional<std::string>& chosen) {
  const std::optional<ArchiveKind> kind = ArchiveKindOf(path);
  if (!kind) return {{}, "is not named as an archive", {}};
  const std::string name = path.string();
  return ReadWith([&](archive* a) { return archive_read_open_filename(a, name.c_str(), 65536); },
                  *kind, limit, chosen);
}

ArchiveBook ReadArchiveBookFromBytes(std::string_view bytes, ArchiveKind kind, std::uint64_t limit,
                                     const std::optional<std::string>& chosen) {
  return ReadWith(
      [&](archive* a) { return archive_read_open_memory(a, bytes.data(), bytes.size()); }, kind,
      limit, chosen);
}

}  // namespace folio
