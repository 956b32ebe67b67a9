#include "shell/live_view.h"

#include <utility>

#include "pc/dos_names.h"
#include "pc/runtime_error.h"

namespace folio {

LiveView::LiveView(Viewer& viewer, std::string_view file, Paint paint, Paint finish)
    : pc_(viewer.pc),
      memory_(viewer.state.page),
      file_(file),
      paint_(std::move(paint)),
      finish_(std::move(finish)),
      memory_before_(memory_) {
  if (pc_.watch == nullptr) {
    paint_();
    return;
  }
  screen_before_.emplace(pc_.display.graphics);
  listening_.emplace(pc_.keyboard, [this](const std::string& name) { Changed(name); });
  Show();
}

void LiveView::Show() {
  try {
    paint_();
  } catch (const RunTimeError& error) {
    // What was painted before the failure stays on screen.
    pc_.watch->Failed(error);
    return;
  }
  pc_.watch->Loaded();
  pc_.watch->Shown(file_);
}

void LiveView::Changed(const std::string& name) {
  // The name as the viewer looks it up, whatever its case; an empty one
  // when any file may have changed.
  if (!name.empty() && !SameDosName(name, file_)) return;
  pc_.display.graphics = *screen_before_;
  memory_ = memory_before_;
  Show();
  if (finish_) finish_();
}

}  // namespace folio
