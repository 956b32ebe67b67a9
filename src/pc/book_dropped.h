#pragma once

#include <filesystem>
#include <utility>

namespace folio {

// A folder or archive was dropped onto the window while folio waited for a
// key: the book on screen is left (its page kept, as on quitting) for the
// dropped one. Not a ProgramExit: the run goes on with the new book.
class BookDropped {
 public:
  explicit BookDropped(std::filesystem::path path) : path_(std::move(path)) {}
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace folio
