/*
 * Opens a libarchive reader limited to the one format of its ArchiveKind, with no decompression
 * filter registered on it. Under a .tar.gz, a second reader of raw format gunzips the file, and
 * the tar reader pulls its bytes through the ReadGunzipped callback, which counts them against the
 * limit. OpenGunzipped must succeed before the tar reader is opened, because that callback reads
 * from gunzip_ and buffer_. Failures become one-line reasons, and over_limit_ lets Open name the
 * limit instead of the library's message.
 */
#include "books/archive/archive_source.h"

#include <archive_entry.h>

#include <cerrno>

namespace folio {

namespace {

// The one format that each kind of archive is read as.
void SupportFormat(archive* reader, ArchiveKind kind) {
  // Each case registers a single format and no filter, so kTarGz reaches the tar format only
  // through the stream that ReadGunzipped hands over.
  switch (kind) {
    case ArchiveKind::kZip:
      // Entry by entry, as stored: the central directory is read whole and
      // kept before the first entry, however many thousands it lists.
      archive_read_support_format_zip_streamable(reader);
      break;
    case ArchiveKind::kLha:
      archive_read_support_format_lha(reader);
      break;
    case ArchiveKind::kSevenZip:
      archive_read_support_format_7zip(reader);
      break;
    case ArchiveKind::kTar:
    case ArchiveKind::kTarGz:
      archive_read_support_format_tar(reader);
      break;
    case ArchiveKind::kIso:
      archive_read_support_format_iso9660(reader);
      break;
  }
}

std::string ErrorOf(archive* reader, std::string_view otherwise) {
  const char* text = archive_error_string(reader);
  // The library's text is passed through OneLine, and `otherwise` stands in when the library gives
  // no text.
  return "is not a readable archive (" + OneLine(text != nullptr ? text : otherwise) + ")";
}

}  // namespace

std::unique_ptr<ArchiveSource> ArchiveSource::Open(const Opener& open, ArchiveKind kind,
                                                   std::uint64_t limit, std::string& error) {
  std::unique_ptr<ArchiveSource> source(new ArchiveSource(limit));
  // This runs first because archive_read_open may already pull the first gunzipped bytes through
  // ReadGunzipped to read the tar header.
  if (kind == ArchiveKind::kTarGz && !source->OpenGunzipped(open, error)) return nullptr;
  source->reader_.reset(archive_read_new());
  archive* reader = source->reader_.get();
  if (reader == nullptr) {
    error = "cannot be read (out of memory)";
    return nullptr;
  }
  SupportFormat(reader, kind);
  // Under a .tar.gz the caller's opener feeds only the gunzip reader, and the source itself is the
  // tar reader's client data, so it outlives the reader it owns.
  const int status = kind == ArchiveKind::kTarGz
                         ? archive_read_open(reader, source.get(), nullptr, &ReadGunzipped, nullptr)
                         : open(reader);
  if (status != ARCHIVE_OK) {
    // Opening fails once ReadGunzipped has refused bytes past the limit while the header is read;
    // that case is reported as the limit, e.g. "would unpack to more than 64 MB".
    error = source->OverLimit() ? UnpacksPastLimit(limit) : source->LibraryError("unknown format");
    return nullptr;
  }
  return source;
}

std::string ArchiveSource::LibraryError(std::string_view otherwise) const {
  return ErrorOf(reader_.get(), otherwise);
}

// The gzip stream of a .tar.gz as one entry of raw bytes; nothing else is
// taken for it, so that a .tar.gz that is not gzip-compressed is refused.
bool ArchiveSource::OpenGunzipped(const Opener& open, std::string& error) {
  gunzip_.reset(archive_read_new());
  archive* gunzip = gunzip_.get();
  if (gunzip == nullptr) {
    error = "cannot be read (out of memory)";
    return false;
  }
  archive_read_support_filter_gzip(gunzip);
  archive_read_support_format_raw(gunzip);
  if (open(gunzip) != ARCHIVE_OK) {
    error = ErrorOf(gunzip, "unknown format");
    return false;
  }
  // With only the raw format and gzip support, a file that is not gzip shows no gzip as its
  // outermost filter and is refused here.
  if (archive_filter_code(gunzip, 0) != ARCHIVE_FILTER_GZIP) {
    error = "is not a readable archive (not gzip-compressed)";
    return false;
  }
  archive_entry* entry = nullptr;
  // The raw format presents the whole gunzipped stream as this one entry, whose data ReadGunzipped
  // then reads.
  if (archive_read_next_header(gunzip, &entry) != ARCHIVE_OK) {
    error = ErrorOf(gunzip, "no gzip data");
    return false;
  }
  // One 64 KiB buffer is reused on every call; the pointer handed to the tar reader holds until
  // the next call.
  buffer_.resize(65536);
  return true;
}

la_ssize_t ArchiveSource::ReadGunzipped(archive* reader, void* self, const void** buffer) {
  ArchiveSource& source = *static_cast<ArchiveSource*>(self);
  const la_ssize_t got =
      archive_read_data(source.gunzip_.get(), source.buffer_.data(), source.buffer_.size());
  if (got < 0) {
    const char* text = archive_error_string(source.gunzip_.get());
    archive_set_error(reader, EIO, "%s", text != nullptr ? text : "bad gzip data");
    return -1;
  }
  // The check subtracts so that it cannot overflow, and gunzipped_ stays at or below limit_. With
  // a limit of 64 MiB, 65,536 bytes already gunzipped and 65,536 more got, 131,072 fit.
  if (static_cast<std::uint64_t>(got) > source.limit_ - source.gunzipped_) {
    source.over_limit_ = true;
    archive_set_error(reader, EFBIG, "gunzips to more than the limit");
    return -1;
  }
  // A got of 0 at the end of the gzip stream is returned as is, which the tar reader takes as the
  // end of input.
  source.gunzipped_ += static_cast<std::uint64_t>(got);
  *buffer = source.buffer_.data();
  return got;
}

}  // namespace folio
