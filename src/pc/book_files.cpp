/*
 * Builds the checked and unchecked readers on the virtual Read: OpenText turns a failed outcome
 * into a RunTimeError with a worded cause, while ReadWhole hands back the DOS code alone.
 */
#include "pc/book_files.h"

#include <cstring>
#include <utility>

#include "pc/error_sites.h"
#include "pc/runtime_error.h"

namespace folio {

bool IsPlainName(std::string_view name) {
  // The length 3 keeps the NUL in the set; a plain literal would stop before it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

namespace {

// The cause of a failed read in words: `page file "6" not found in bike/`.
std::string ReadFailureCause(std::string_view kind, std::string_view name, std::string_view where,
                             const FileReadOutcome& outcome) {
  std::string cause(kind);
  cause.append(" \"").append(name).append("\" ");
  if (outcome.code == kErrorFileNotFound) {
    cause.append("not found in ").append(where);
    if (!outcome.cause.empty()) cause.append(" (").append(outcome.cause).append(")");
    return cause;
  }
  cause.append("in ").append(where).append(" cannot be read");
  // The outcome's own words win over the system's error text.
  if (!outcome.cause.empty()) {
    cause.append(": ").append(outcome.cause);
  } else if (outcome.system_error != 0) {
    cause.append(": ").append(std::strerror(outcome.system_error));
  }
  return cause;
}

}  // namespace

TextReader BookFiles::OpenText(std::string_view name, std::string_view kind) const {
  std::string bytes;
  const FileReadOutcome outcome = Read(name, bytes);
  if (outcome.code != 0) {
    // The reported site tells an open failure from a read failure.
    throw RunTimeError(outcome.code, outcome.failed_opening ? kSiteOpenText : kSiteReadText,
                       ReadFailureCause(kind, name, Where(), outcome));
  }
  // Only a successful read is handed on, as a reader over the whole file.
  return TextReader(std::move(bytes));
}

int BookFiles::ReadWhole(std::string_view name, std::string& bytes) const {
  return Read(name, bytes).code;
}

}  // namespace folio
