#include "shell/resume.h"

#include <string>
#include <utility>

#include "pc/pascal_val.h"
#include "pc/runtime_error.h"
#include "pc/text_file.h"

namespace folio {

namespace {

constexpr std::string_view kCannotRecordMessage =
    "Unable to record \"resume\" location, probably disk is write-protected.";
constexpr uint16_t kMessageTimeMs = 5000;

void ShowCannotRecordMessage(Pc& pc) {
  Surface& surface = pc.display.graphics;
  surface.ClearDevice();  // also moves to (0, 0), where the message goes
  surface.SetColor(1);
  surface.SetTextStyle(kDefaultFont, kHorizDir, 1);
  surface.SetTextJustify(kLeftText, kTopText);
  surface.OutText(kCannotRecordMessage);
  surface.Words().AddDrawn(kCannotRecordMessage);
  pc.speaker.Delay(kMessageTimeMs);
}

}  // namespace

int RecordResumePosition(int16_t page, BookFiles& files) {
  // One line: the page in decimal and CR LF. Replaced all at once, so a
  // failure part-way leaves the old position rather than a truncated file.
  const std::string line = std::to_string(page) + "\r\n";
  return files.ReplaceWhole(kResumeFileName, line);
}

std::optional<int16_t> ReadResumePosition(const BookFiles& files) {
  // Only the first line counts, and of it no more than a text line holds:
  // a resume file of any length is read no further than this.
  constexpr std::size_t kResumeBytesRead = 4096;
  std::string bytes;
  if (files.ReadStart(kResumeFileName, bytes, kResumeBytesRead).code != 0) return std::nullopt;
  // Only the first line counts, read by the DOS text rules.
  const std::string first_line = TextReader(std::move(bytes)).ReadLine();
  return LowWord(PascalVal(first_line));
}

void Quit(int16_t current_page, Pc& pc) {
  if (RecordResumePosition(current_page, pc.files) != 0) ShowCannotRecordMessage(pc);
  pc.video.CloseGraph();
  throw QuitExit();
}

}  // namespace folio
