#pragma once

#include <string_view>

#include "pc/runtime_error.h"

namespace folio {

// --watch: where the viewer tells that a file on screen failed to load,
// instead of ending the run, and that what is on screen loaded again.
class WatchReport {
 public:
  virtual ~WatchReport() = default;
  virtual void Failed(const RunTimeError& error) = 0;
  virtual void Loaded() = 0;
  // The page script `file` ("12", "help", "goto") was painted whole and is
  // on screen, for hints about it that the viewer keeps to itself.
  virtual void Shown(std::string_view /*file*/) {}
};

}  // namespace folio
