#include "hosts/web/web_host.h"

#include <array>
#include <cstdio>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/picture_area.h"
#include "hosts/pointer_keys.h"
#include "hosts/speech.h"
#include "hosts/web/dom_key_press.h"
#include "hosts/web/page_calls.h"
#include "hosts/web/page_speech.h"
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

// The 0xAARRGGBB pixels of `part` of the picture as the canvas's RGBA bytes.
void ToRgba(const ScreenPicture& picture, const PictureRect& part, std::vector<uint8_t>& rgba) {
  rgba.resize(static_cast<std::size_t>(part.width) * part.height * 4);
  const std::vector<uint32_t>& pixels = picture.Pixels();
  std::size_t out = 0;
  for (int y = part.y; y < part.y + part.height; ++y) {
    for (int x = part.x; x < part.x + part.width; ++x) {
      const uint32_t pixel = pixels[static_cast<std::size_t>(y) * picture.Width() + x];
      rgba[out++] = static_cast<uint8_t>(pixel >> 16);
      rgba[out++] = static_cast<uint8_t>(pixel >> 8);
      rgba[out++] = static_cast<uint8_t>(pixel);
      rgba[out++] = static_cast<uint8_t>(pixel >> 24);
    }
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
      } else if (kind == kPagePointer) {
        // The page sends only points it has put on the picture.
        PointerEvent tap{PointerAction::kClick, 0, 0};
        if (std::sscanf(code.data(), "%d %d", &tap.x, &tap.y) == 2) events.Pointer(tap);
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
    // Only what changed goes over: a blink of the cursor is one cell.
    const PictureRect& part = picture.ChangedArea();
    if (part.width <= 0 || part.height <= 0) return;
    ToRgba(picture, part, rgba_);
    folio_page_present(rgba_.data(), part.x, part.y, part.width, part.height, picture.Width(),
                       picture.Height());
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
  void CopyText(const std::string& utf8) override { folio_page_copy(utf8.c_str()); }
  // A tab being closed goes by itself.
  void Hide() override {}

 private:
  std::vector<uint8_t> rgba_;
};

}  // namespace

std::unique_ptr<Host> MakeWebHost() {
  WindowLoopSetup setup;
  // The page's live region mirrors the screen's words for screen readers;
  // Ctrl+Shift+S reads them aloud as well, as in the window.
  setup.shown_words = std::make_unique<PageSpeech>(kPageShownWords);
  setup.speech.open = []() -> std::unique_ptr<Speech> {
    if (folio_page_can_speak() == 0) return nullptr;
    return std::make_unique<PageSpeech>(kPageAloud);
  };
  return std::make_unique<WindowLoop>(std::make_unique<PagePlatform>(), std::move(setup));
}

}  // namespace folio
