#include "hosts/web/web_host.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/web/dom_key_press.h"
#include "hosts/web/page_calls.h"
#include "hosts/window/screen_picture.h"
#include "hosts/window/tone_generator.h"
#include "hosts/window/window_loop.h"
#include "hosts/window/window_platform.h"

namespace folio {

namespace {

// The BIOS's beep for a key pressed into a full buffer.
constexpr int kBeepHz = 880;
constexpr double kBeepSeconds = 0.1;
// Longer key codes and names than any the page sends are cut.
constexpr int kEventTextSize = 256;

// The picture's 0xAARRGGBB pixels as the canvas's RGBA bytes.
void ToRgba(const std::vector<uint32_t>& pixels, std::vector<uint8_t>& rgba) {
  rgba.resize(pixels.size() * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t pixel = pixels[i];
    rgba[i * 4] = static_cast<uint8_t>(pixel >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(pixel >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(pixel);
    rgba[i * 4 + 3] = static_cast<uint8_t>(pixel >> 24);
  }
}

// The window loop's primitives in a web page: the page's canvas, its
// events, WebAudio, and waits that hand the browser back its thread.
class PagePlatform final : public WindowPlatform {
 public:
  Clock::time_point Now() const override { return Clock::now(); }

  void TakeEvents(WindowEvents& events) override {
    std::array<char, kEventTextSize> code{};
    std::array<char, kEventTextSize> key{};
    int modifiers = 0;
    for (;;) {
      const int kind = folio_page_take_event(code.data(), kEventTextSize, key.data(),
                                             kEventTextSize, &modifiers);
      if (kind == kPageNoEvent) break;
      if (kind == kPageClosed) {
        events.Closed();
      } else if (kind == kPageBook) {
        events.Dropped(std::filesystem::path(code.data()));
      } else if (kind == kPageKeyDown) {
        DomKeyEvent event;
        event.code = code.data();
        event.key = key.data();
        event.shift = (modifiers & kPageShift) != 0;
        event.ctrl = (modifiers & kPageCtrl) != 0;
        event.alt = (modifiers & kPageAlt) != 0;
        event.alt_graph = (modifiers & kPageAltGraph) != 0;
        event.num_lock = (modifiers & kPageNumLock) != 0;
        const DomKeyPress press = FromDomKeyEvent(event);
        // The page does not tell a held key's repeats from new presses.
        events.KeyDown(press.press, false);
        if (!press.text.empty()) events.TextInput(press.text);
      }
    }
  }

  void WaitForEvent(std::optional<Clock::duration> longest, WaitFor purpose) override {
    const double ms = longest ? std::chrono::duration<double, std::milli>(*longest).count() : -1;
    folio_page_wait(ms, purpose == WaitFor::kKey ? 1 : 0);
  }

  // Nothing runs on another thread here.
  void Wake() override {}

  void Present(const ScreenPicture& picture, bool changed) override {
    if (!changed) return;  // the canvas keeps what it shows
    ToRgba(picture.Pixels(), rgba_);
    folio_page_present(rgba_.data(), picture.Width(), picture.Height());
  }

  void StartTone(int hz) override {
    folio_page_tone(ToneGenerator::TimerFrequency(hz), ToneGenerator::kLevel,
                    ToneGenerator::kRampSeconds);
  }
  void StopTone() override { folio_page_silence(ToneGenerator::kRampSeconds); }
  void Beep() override { folio_page_beep(kBeepHz, kBeepSeconds); }
  // WebAudio's output stays open: nothing is put off.
  std::optional<Clock::time_point> Idle(Clock::time_point /*now*/) override { return std::nullopt; }

  void SetTitle(const std::string& title) override { folio_page_title(title.c_str()); }
  void ToggleFullScreen() override { folio_page_full_screen(); }
  // The page offers folio no clipboard: Ctrl+Shift+C does nothing here.
  void CopyText(const std::string& /*utf8*/) override {}
  // A tab being closed goes by itself.
  void Hide() override {}

 private:
  std::vector<uint8_t> rgba_;
};

}  // namespace

std::unique_ptr<Host> MakeWebHost() {
  return std::make_unique<WindowLoop>(std::make_unique<PagePlatform>(), WindowLoopSetup{});
}

}  // namespace folio
