#include <string>
#include <utility>

#include "platform/pascal_val.h"
#include "platform/text_file.h"
#include "shell/resume.h"

namespace folio {

void ReadResumePosition(Viewer& viewer) {
  State& state = viewer.state;
  std::string bytes;
  if (viewer.pc.files.ReadWhole(state.resume_file, bytes) != 0) return;
  // Only the first line counts, read by the DOS text rules.
  state.input_line = TextReader(std::move(bytes)).ReadLine();
  state.current_page = LowWord(PascalVal(state.input_line));
}

}  // namespace folio
