/*
 * Ends the program: records the current page for RESUME and, on a nonzero error code, shows a
 * one-line message in the default font from the top left for 5000 ms. It then leaves graphics mode
 * and throws QuitExit.
 */
#include <string_view>

#include "platform/runtime_error.h"
#include "shell/resume.h"

namespace folio {
namespace {

constexpr std::string_view kCannotRecordMessage =
    "Unable to record \"resume\" location, probably disk is write-protected.";
constexpr uint16_t kMessageTimeMs = 5000;

void ShowCannotRecordMessage(Viewer& viewer) {
  Surface& surface = viewer.pc.display.graphics;
  surface.ClearDevice();  // also moves to (0, 0), where the message goes
  surface.SetColor(1);
  surface.SetTextStyle(kDefaultFont, kHorizDir, 1);
  surface.SetTextJustify(kLeftText, kTopText);
  surface.OutText(kCannotRecordMessage);
  viewer.pc.speaker.Delay(kMessageTimeMs);
}

}  // namespace

void Quit(Viewer& viewer) {
  if (RecordResumePosition(viewer) != 0) ShowCannotRecordMessage(viewer);
  viewer.pc.video.CloseGraph();
  throw QuitExit();
}

}  // namespace folio
