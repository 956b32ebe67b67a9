#pragma once

#include <archive.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "books/archive_book.h"

namespace folio {

// An archive opened for reading as the one kind its name says, and only as
// that: every format the library knows is one more parser facing untrusted
// bytes, and to a tar reader nobody asked for a file of zeros is an empty
// tar. Under a .tar.gz, the gunzipped stream is counted as the tar reader
// takes it, so that what that reader skips unseen (headers, the data of
// links and special files) is bounded too.
class ArchiveSource {
 public:
  // Opens `reader` on the archive's bytes (a file, memory).
  using Opener = std::function<int(archive* reader)>;

  // The archive opened by `open` as `kind`, or nothing with a one-line
  // `error`; no more than `limit` bytes are gunzipped under a .tar.gz.
  static std::unique_ptr<ArchiveSource> Open(const Opener& open, ArchiveKind kind,
                                             std::uint64_t limit, std::string& error);

  ArchiveSource(const ArchiveSource&) = delete;
  ArchiveSource& operator=(const ArchiveSource&) = delete;
  ~ArchiveSource() = default;

  archive* Reader() const { return reader_.get(); }
  // Whether the reader stopped because the gunzipped stream would pass the
  // limit.
  bool OverLimit() const { return over_limit_; }
  std::uint64_t Limit() const { return limit_; }
  // The reader's complaint, as a one-line reason; `otherwise` when it has
  // no words.
  std::string LibraryError(std::string_view otherwise) const;

 private:
  using ArchivePtr = std::unique_ptr<archive, decltype(&archive_read_free)>;

  explicit ArchiveSource(std::uint64_t limit) : limit_(limit) {}

  bool OpenGunzipped(const Opener& open, std::string& error);
  // The tar reader's source under a .tar.gz: the next gunzipped bytes.
  static la_ssize_t ReadGunzipped(archive* reader, void* self, const void** buffer);

  std::uint64_t limit_;
  std::uint64_t gunzipped_ = 0;
  bool over_limit_ = false;
  std::vector<char> buffer_;
  // Freed after the reader that reads from it.
  ArchivePtr gunzip_{nullptr, &archive_read_free};
  ArchivePtr reader_{nullptr, &archive_read_free};
};

}  // namespace folio
