#pragma once

#include <string>
#include <utility>

namespace folio {

// --watch: a file of the book's folder changed on disk while folio waited
// for a key. Not a ProgramExit: the keyboard tells the view on screen, which
// paints itself again when the file is its own, and waits on.
class BookFileChanged {
 public:
  explicit BookFileChanged(std::string name) : name_(std::move(name)) {}
  // The file's name as spelt on disk; empty when changes were lost and any
  // file may have changed.
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace folio
