#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pc/text_file.h"

namespace folio {

// The most bytes one book file may hold: a file past it is refused unread,
// as a whole book past it is refused in an archive.
inline constexpr std::size_t kBookFileLimit = std::size_t{64} << 20;

// What became of reading a book file: the DOS error code (0 for success),
// whether it was the opening that failed, which the error report tells apart,
// and the system's error number, which says why in words, or those words
// themselves where the system has none ("it is a link out of the book").
struct FileReadOutcome {
  int code = 0;
  bool failed_opening = false;
  int system_error = 0;
  std::string cause;
};

// The book's files, by the plain DOS names the viewer holds ("12", "help",
// "resume"): the only way the viewer reaches them. A folder on disk in a
// normal run; a map in memory for tests, fuzzers and books that were never
// unpacked. Every side finds a name whatever its case, as DOS did (see
// dos_names.h), and replaces a file under the name it already has.
class BookFiles {
 public:
  virtual ~BookFiles() = default;

  // The whole file into `bytes` (empty on failure). Only a regular file of
  // the book is read, and none longer than kBookFileLimit.
  virtual FileReadOutcome Read(std::string_view name, std::string& bytes) const = 0;
  // At most `most` bytes from the start of the file, for a file of which
  // only the beginning counts: a longer one is not refused.
  virtual FileReadOutcome ReadStart(std::string_view name, std::string& bytes,
                                    std::size_t most) const = 0;
  // Replaces the file's contents all at once: it ends holding either its old
  // bytes or the new ones. The DOS error code, 0 on success.
  virtual int ReplaceWhole(std::string_view name, std::string_view bytes) = 0;
  // Whether a file of that name is there to be read.
  virtual bool Exists(std::string_view name) const = 0;
  // Why replacing the file would not change what its author sees or meant
  // to keep ("it is read-only"), in words; empty when nothing stands in
  // the way.
  virtual std::string WhyNotRewritable(std::string_view name) const = 0;
  // The names of everything in the book, files and folders alike, as they
  // are spelt there.
  virtual std::vector<std::string> Names() const = 0;
  // Where the book is, in words for messages ("bike/", "book.zip").
  virtual std::string Where() const = 0;

  // Checked open for reading: a failure is a run-time error (2 for a missing
  // file) whose cause names `kind` ("page file") and the file.
  TextReader OpenText(std::string_view name, std::string_view kind) const;
  // Unchecked: a failure comes back as the DOS error code (0 for success),
  // the way IOResult reports it.
  int ReadWhole(std::string_view name, std::string& bytes) const;
};

// Whether `name` is one the viewer could hold: a name that could reach
// outside the book (a folder, "..", a NUL) is refused as not found.
bool IsPlainName(std::string_view name);

}  // namespace folio
