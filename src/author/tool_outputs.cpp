/*
 * Helpers the file-writing tools share to report a failure and to check where they write;
 * filesystem errors land in an error code and are never thrown.
 */
#include "author/tool_outputs.h"

#include <system_error>

namespace folio {

int FailWith(std::ostream& err, const std::string& message, int status) {
  err << "folio: " << message << '\n';
  return status;
}

std::optional<std::filesystem::path> MadeFolder(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // Success is judged by a folder being there afterwards, whatever create_directories reported; a
  // plain file at `dir` gives nothing.
  if (!std::filesystem::is_directory(dir, error)) return {};
  return dir;
}

bool HasFolder(const std::filesystem::path& file) {
  std::error_code error;
  return !file.filename().empty() && std::filesystem::is_directory(file.parent_path(), error);
}

std::string PaintFailure(const RunTimeError& failure) {
  // An empty cause adds no brackets, so status 3 with no cause reads "run-time error 3 before it
  // is painted whole".
  const std::string cause = failure.Cause().empty() ? "" : " (" + failure.Cause() + ")";
  return "a page ends in run-time error " + std::to_string(failure.Status()) + cause +
         " before it is painted whole; nothing written";
}

}  // namespace folio
