#include <string>
#include <utility>

#include "platform/text_file.h"
#include "shell/pascal_number.h"
#include "shell/resume.h"

namespace folio {

void ReadResumePosition(Viewer& viewer) {
  State& state = viewer.state;
  std::string bytes;
  if (viewer.pc.files.ReadWhole(state.resume_file, bytes) != 0) return;
  // Only the first line counts, read by the DOS text rules.
  state.input_line = TextReader(std::move(bytes)).ReadLine();
  const int32_t value = IntegerFromText(state.input_line);
  state.current_page = static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

}  // namespace folio
