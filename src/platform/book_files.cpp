/*
 * Checks that a name stays inside the book and reads a file whole, either as text that throws on
 * failure or as a bare error code.
 */
#include "platform/book_files.h"

#include <utility>

#include "platform/error_sites.h"
#include "platform/runtime_error.h"

namespace folio {

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

TextReader BookFiles::OpenText(std::string_view name) const {
  std::string bytes;
  const FileReadOutcome outcome = Read(name, bytes);
  if (outcome.code != 0) {
    throw RunTimeError(outcome.code, outcome.failed_opening ? kSiteOpenText : kSiteReadText);
  }
  return TextReader(std::move(bytes));
}

int BookFiles::ReadWhole(std::string_view name, std::string& bytes) const {
  return Read(name, bytes).code;
}

}  // namespace folio
