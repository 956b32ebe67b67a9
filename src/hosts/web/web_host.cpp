#include "hosts/web/web_host.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pc/book_dropped.h"
#include "hosts/fatal_screen.h"
#include "pc/runtime_error.h"
#include "hosts/web/page_calls.h"
#include "hosts/web/dom_key_press.h"
#include "hosts/window/key_translation.h"
#include "hosts/window/pause_schedule.h"
#include "hosts/window/screen_picture.h"
#include "hosts/window/tone_generator.h"

namespace folio {

namespace {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

// As in the window: the text cursor is on and off for about 16 frames each.
constexpr std::chrono::milliseconds kCursorBlink{266};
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

class WebHost final : public Host {
 public:
  WebHost() : start_(Clock::now()) {}

  bool HasKeyboard() const override { return true; }

  Key WaitKey(const Display& display) override {
    for (;;) {
      TakeEvents();
      if (closed_) throw WindowClosed();
      if (dropped_) {
        // Keys pressed before the book came were meant for the one being left.
        keys_.clear();
        std::filesystem::path path = std::move(*dropped_);
        dropped_.reset();
        throw BookDropped(std::move(path));
      }
      if (!keys_.empty()) {
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
      }
      const TimePoint now = Clock::now();
      Refresh(display, now);
      Sleep(NextBlink(display, now), true);
    }
  }

  void Wait(uint32_t ms, const Display& display) override {
    if (closed_) return;
    const TimePoint deadline = schedule_.Begin(Clock::now(), ms);
    for (;;) {
      TakeEvents();
      if (closed_) throw WindowClosed();
      const TimePoint now = Clock::now();
      Refresh(display, now);
      if (Clock::now() >= deadline) return;
      const std::optional<TimePoint> blink = NextBlink(display, now);
      Sleep(blink ? std::min(*blink, deadline) : deadline, false);
    }
  }

  uint64_t NowMs() const override {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
  }

  void StartTone(int hz) override {
    if (closed_) return;
    // What was painted before the tone shows as it starts.
    if (shown_display_ != nullptr) Refresh(*shown_display_, Clock::now());
    folio_page_tone(ToneGenerator::TimerFrequency(hz), ToneGenerator::kLevel,
                    ToneGenerator::kRampSeconds);
  }

  void StopTone() override { folio_page_silence(ToneGenerator::kRampSeconds); }

  void ShowFatalReport(const std::string& report, const std::string& cause) override {
    folio_page_silence(ToneGenerator::kRampSeconds);
    if (closed_) return;
    Display screen;
    screen.mode = VideoMode::kText;
    WriteFatalScreen(report, cause, screen.text);
    // Only a key pressed once the report shows closes it.
    keys_.clear();
    dropped_.reset();
    for (;;) {
      TakeEvents();
      if (closed_ || !keys_.empty()) break;
      const TimePoint now = Clock::now();
      Refresh(screen, now);
      Sleep(NextBlink(screen, now), true);
    }
    shown_display_ = nullptr;
  }

  void NameBook(const std::string& title) override { folio_page_title(title.c_str()); }

 private:
  void TakeEvents() {
    std::array<char, kEventTextSize> code{};
    std::array<char, kEventTextSize> key{};
    int modifiers = 0;
    for (;;) {
      const int kind = folio_page_take_event(code.data(), kEventTextSize, key.data(),
                                             kEventTextSize, &modifiers);
      if (kind == kPageNoEvent) break;
      if (kind == kPageClosed) {
        closed_ = true;
        folio_page_silence(ToneGenerator::kRampSeconds);
      } else if (kind == kPageBook) {
        dropped_ = std::filesystem::path(code.data());  // a later book wins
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
        if (translator_.KeyDown(press.press, keys_) == WindowRequest::kToggleFullScreen)
          folio_page_full_screen();
        if (!press.text.empty()) translator_.TextInput(press.text, keys_);
      }
    }
    translator_.Settle(keys_);
    if (translator_.TakeOverflow()) folio_page_beep(kBeepHz, kBeepSeconds);
  }

  // Hands the thread back to the browser until the page has an event or
  // `until` passes.
  void Sleep(std::optional<TimePoint> until, bool for_key) {
    if (!until) {
      folio_page_wait(-1, for_key ? 1 : 0);
      return;
    }
    const auto remaining = *until - Clock::now();
    if (remaining <= Clock::duration::zero()) return;
    folio_page_wait(std::chrono::duration<double, std::milli>(remaining).count(), for_key ? 1 : 0);
  }

  void Refresh(const Display& display, TimePoint now) {
    shown_display_ = &display;
    if (!picture_.Update(display, CursorOn(display, now))) return;
    ToRgba(picture_.Pixels(), rgba_);
    folio_page_present(rgba_.data(), picture_.Width(), picture_.Height());
  }

  bool CursorOn(const Display& display, TimePoint now) const {
    if (display.mode != VideoMode::kText) return false;
    return ((now - start_) / kCursorBlink) % 2 == 0;
  }

  std::optional<TimePoint> NextBlink(const Display& display, TimePoint now) const {
    if (display.mode != VideoMode::kText) return std::nullopt;
    return start_ + ((now - start_) / kCursorBlink + 1) * kCursorBlink;
  }

  TimePoint start_;
  KeyTranslator translator_;
  std::deque<Key> keys_;
  std::optional<std::filesystem::path> dropped_;
  ScreenPicture picture_;
  std::vector<uint8_t> rgba_;
  const Display* shown_display_ = nullptr;
  PauseSchedule schedule_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<Host> MakeWebHost() { return std::make_unique<WebHost>(); }

}  // namespace folio
