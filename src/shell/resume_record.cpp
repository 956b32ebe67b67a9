#include <string>

#include "shell/resume.h"

namespace folio {

int RecordResumePosition(Viewer& viewer) {
  // One line: the page in decimal and CR LF. Replaced all at once, so a
  // failure part-way leaves the old position rather than a truncated file.
  const std::string line = std::to_string(viewer.state.current_page) + "\r\n";
  return viewer.pc.files.ReplaceWhole(viewer.state.resume_file, line);
}

}  // namespace folio
