#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "page/page_memory.h"
#include "pc/keyboard.h"
#include "pc/surface.h"
#include "shell/state.h"

namespace folio {

// A view painted from a book file (a page, help, the index) while the
// viewer waits on it for keys. Without --watch, it is painted once and
// nothing more. With --watch, a file that fails to load is told of and the
// run goes on, and the view is painted again whenever its file changes on
// disk: from the screen's drawing state and the page memory as they were
// before it was first painted, so that the viewer ends as if the new file
// had been there all along, and with `finish` after (what the viewer drew
// over the view since, such as the menu bar).
class LiveView {
 public:
  using Paint = std::function<void()>;
  LiveView(Viewer& viewer, std::string_view file, Paint paint, Paint finish = nullptr);
  LiveView(const LiveView&) = delete;
  LiveView& operator=(const LiveView&) = delete;

 private:
  // Paints the view, telling the watch how loading went.
  void Show();
  void Changed(const std::string& name);

  Pc& pc_;
  PageMemory& memory_;
  std::string file_;
  Paint paint_;
  Paint finish_;
  // As they were before the view was first painted (only when watching).
  std::optional<Surface> screen_before_;
  PageMemory memory_before_;
  std::optional<ScopedChangeListener> listening_;
};

}  // namespace folio
