#pragma once

#include <string>
#include <utility>

namespace folio {

// The desktop's file chooser, opened over the window (Host::OpenFileChooser),
// closed without a book while folio waited for a key. Not a ProgramExit: the
// start screen that opened it shows again.
class FileChooserClosed {
 public:
  FileChooserClosed(bool unavailable, std::string why)
      : unavailable_(unavailable), why_(std::move(why)) {}
  // There was no chooser to be had: a typed path is asked for instead.
  bool Unavailable() const { return unavailable_; }
  // Why, in one line; empty when the reader cancelled it.
  const std::string& Why() const { return why_; }

 private:
  bool unavailable_;
  std::string why_;
};

}  // namespace folio
