#include "hosts/window/window_loop.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "hosts/fatal_screen.h"
#include "hosts/words_in_reading_order.h"
#include "pc/book_dropped.h"
#include "pc/book_file_changed.h"
#include "pc/file_chooser_closed.h"
#include "pc/runtime_error.h"

namespace folio {

namespace {

// The text cursor is on and off for about 16 frames each, as on the VGA.
constexpr std::chrono::milliseconds kCursorBlink{266};

std::optional<WindowPlatform::Clock::time_point> Earliest(
    std::optional<WindowPlatform::Clock::time_point> a,
    std::optional<WindowPlatform::Clock::time_point> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace

WindowLoop::WindowLoop(std::unique_ptr<WindowPlatform> platform, WindowLoopSetup setup)
    : platform_(std::move(platform)),
      start_(platform_->Now()),
      picture_(setup.monitor),
      open_speech_(std::move(setup.speech.open)),
      shown_words_(std::move(setup.shown_words)),
      start_watch_(std::move(setup.start_watch)),
      start_chooser_(std::move(setup.start_chooser)),
      parent_window_(std::move(setup.parent_window)) {
  title_.NameBook(setup.title, false);
  shown_title_ = title_.Text();
  if (setup.speech.from_start) StartReading();
}

WindowLoop::~WindowLoop() {
  // A watch's and a chooser's threads wake the platform, and speech may
  // have a thread of its own: all end before the platform does.
  chooser_.reset();
  watch_.reset();
  speech_.reset();
}

Key WindowLoop::WaitKey(const Display& display) {
  shown_display_ = &display;  // what a copy takes, from the first event on
  awaiting_key_on_ = &display;
  const struct Done {
    const Display*& awaiting;
    ~Done() { awaiting = nullptr; }
  } done{awaiting_key_on_};
  for (;;) {
    TakeEvents();
    if (closed_) throw WindowClosed();
    if (dropped_) {
      // Keys pressed before the drop were meant for the book being left.
      keys_.clear();
      std::filesystem::path path = std::move(*dropped_);
      dropped_.reset();
      throw BookDropped(std::move(path));
    }
    TakeChooserAnswer();
    if (!keys_.empty()) {
      const Key key = keys_.front();
      keys_.pop_front();
      return key;
    }
    if (std::optional<std::string> changed = changed_.Take())
      throw BookFileChanged(std::move(*changed));
    const TimePoint now = platform_->Now();
    // The title first, so that it never names a place behind the picture.
    UpdateTitle(display);
    Refresh(display, now);
    // Read once the reader has caught up: screens typed past go unsaid.
    ReadScreen(display);
    Sleep(Earliest(Earliest(NextBlink(display, now), platform_->Idle(now)), NoteEnd(now)),
          WaitFor::kKey);
  }
}

void WindowLoop::Wait(uint32_t ms, const Display& display) {
  // After the window has gone the run is ending: nothing is worth waiting for.
  if (closed_) return;
  shown_display_ = &display;
  const TimePoint deadline = schedule_.Begin(platform_->Now(), ms);
  for (;;) {
    TakeEvents();
    if (closed_) throw WindowClosed();
    const TimePoint now = platform_->Now();
    Refresh(display, now);
    // Drawing takes time of its own: the clock is read again.
    if (platform_->Now() >= deadline) return;
    Sleep(Earliest(Earliest(deadline, NextBlink(display, now)), NoteEnd(now)), WaitFor::kPause);
  }
}

uint64_t WindowLoop::NowMs() const {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(platform_->Now() - start_).count());
}

void WindowLoop::StartTone(int hz) {
  if (closed_) return;
  // What was painted before the tone shows as it starts, so that drawing
  // it does not lengthen the first note.
  if (shown_display_ != nullptr) Refresh(*shown_display_, platform_->Now());
  platform_->StartTone(hz);
}

void WindowLoop::StopTone() { platform_->StopTone(); }

void WindowLoop::ShowFatalReport(const std::string& report, const std::string& cause) {
  platform_->StopTone();
  if (closed_) return;
  // Drawn by folio itself in the PC's text mode, so that it needs nothing
  // of the desktop (a message box wants fonts the machine may lack).
  Display screen;
  screen.mode = VideoMode::kText;
  WriteFatalScreen(report, cause, screen.text);
  // Only a key pressed once the report shows closes it.
  keys_.clear();
  dropped_.reset();
  for (;;) {
    TakeEvents();
    if (closed_ || !keys_.empty()) break;
    const TimePoint now = platform_->Now();
    Refresh(screen, now);
    ReadScreen(screen);
    Sleep(NextBlink(screen, now), WaitFor::kKey);
  }
  shown_display_ = nullptr;
}

void WindowLoop::NameBook(const std::string& title) {
  // A place told is of the book being read: only then can a title be that
  // book's with a notice.
  if (title_.NameBook(title, !place_.empty())) place_.clear();
  ShowTitle(true);
}

void WindowLoop::NoteInTitle(const std::string& note, uint32_t ms) {
  note_ = note;
  note_until_ = platform_->Now() + std::chrono::milliseconds(ms);
  ShowTitle(true);
}

// The title with the notice while it lasts; given to the platform when it
// changed, or `always`.
void WindowLoop::ShowTitle(bool always) {
  std::string text = ComposeWindowTitle(title_.Text(), "", note_);
  if (!always && text == shown_title_) return;
  shown_title_ = std::move(text);
  platform_->SetTitle(shown_title_);
}

std::optional<WindowLoop::TimePoint> WindowLoop::NoteEnd(TimePoint now) {
  if (note_.empty()) return std::nullopt;
  if (now < note_until_) return note_until_;
  note_.clear();
  ShowTitle(false);
  return std::nullopt;
}

void WindowLoop::ShowPlace(const std::string& place, bool text_screen) {
  // Told at every file the viewer opens, the search's scan of every page
  // included: the title follows when the viewer next waits for a key.
  place_ = place;
  place_on_text_screen_ = text_screen;
}

// The place as the screen waited on shows it: the search's entry is shown
// over no page, and the order form on the text screen opens no file.
void WindowLoop::UpdateTitle(const Display& display) {
  if (place_.empty()) return;
  std::string place = place_;
  if (display.mode == VideoMode::kText) {
    if (!place_on_text_screen_) place = "order form";
  } else if (place_on_text_screen_) {
    return;  // back from the text screen, before the file shown next is opened
  } else {
    const ScreenWords& words = display.graphics.Words();
    if (!words.dialog.empty() && words.selected_button.empty()) place = "search";
  }
  title_.SetPlace(std::move(place));
  ShowTitle(false);
}

bool WindowLoop::WatchFolder(const std::filesystem::path& folder, std::string& error) {
  if (!start_watch_) return Host::WatchFolder(folder, error);
  // The old watch's thread is gone before its changes are forgotten.
  watch_.reset();
  changed_.Clear();
  if (folder.empty()) return true;
  // Told on the watch's thread: the change waits for WaitKey, which the
  // platform's wake ends.
  watch_ = start_watch_(
      folder,
      [this](const std::string& name) {
        if (changed_.Add(name)) platform_->Wake();
      },
      error);
  return watch_ != nullptr;
}

bool WindowLoop::OpenFileChooser(bool folders, std::string& error) {
  if (!start_chooser_) return Host::OpenFileChooser(folders, error);
  CloseFileChooser();
  FileChooserRequest request;
  request.title = folders ? "Open a book's folder" : "Open a book";
  request.folders = folders;
  request.parent_window = parent_window_;
  // Told on the chooser's thread: the answer waits for WaitKey, which the
  // platform's wake ends.
  chooser_ = start_chooser_(request, [this](FileChooserAnswer answer) {
    {
      const std::lock_guard<std::mutex> lock(answer_mutex_);
      answer_ = std::move(answer);
    }
    platform_->Wake();
  });
  return true;
}

void WindowLoop::CloseFileChooser() {
  // Its thread is gone before an answer it may have told is forgotten.
  chooser_.reset();
  const std::lock_guard<std::mutex> lock(answer_mutex_);
  answer_.reset();
}

// The chooser's answer, once told: the book chosen comes as a dropped one.
void WindowLoop::TakeChooserAnswer() {
  std::optional<FileChooserAnswer> answer;
  {
    const std::lock_guard<std::mutex> lock(answer_mutex_);
    answer.swap(answer_);
  }
  if (!answer) return;
  chooser_.reset();
  switch (answer->outcome) {
    case FileChooserAnswer::Outcome::kChosen:
      // Keys pressed while the chooser was open were not meant for the book.
      keys_.clear();
      throw BookDropped(std::move(answer->path));
    case FileChooserAnswer::Outcome::kCancelled:
      throw FileChooserClosed(false, std::move(answer->why));
    case FileChooserAnswer::Outcome::kNone:
      throw FileChooserClosed(true, std::move(answer->why));
  }
}

void WindowLoop::KeyDown(const KeyPress& press, bool repeat) {
  const WindowRequest request = translator_.KeyDown(press, keys_);
  if (!repeat) Act(request);
}

void WindowLoop::TextInput(std::string_view utf8) { translator_.TextInput(utf8, keys_); }

void WindowLoop::Pointer(const PointerEvent& event) {
  // Read against the screen the viewer waits on with nothing pending: a
  // click while a page is still drawn, or before the keys of the last one
  // are taken, would be read against a screen about to change.
  if (awaiting_key_on_ == nullptr || !keys_.empty()) return;
  for (const Key& key : KeysForPointer(event, *awaiting_key_on_)) keys_.push_back(key);
}

void WindowLoop::Dropped(const std::filesystem::path& path) {
  dropped_ = path;  // a later drop wins: it is the book the reader chose last
}

void WindowLoop::Closed() {
  if (closed_) return;
  closed_ = true;
  platform_->StopTone();
  platform_->Hide();
}

void WindowLoop::TakeEvents() {
  platform_->TakeEvents(*this);
  translator_.Settle(keys_);
  if (translator_.TakeOverflow()) platform_->Beep();
}

// Sleeps until an event comes or `until` passes, whichever is first; never
// wakes before `until` for lack of an event.
void WindowLoop::Sleep(std::optional<TimePoint> until, WaitFor purpose) {
  if (!until) {
    platform_->WaitForEvent(std::nullopt, purpose);
    return;
  }
  const Clock::duration remaining = *until - platform_->Now();
  if (remaining <= Clock::duration::zero()) return;
  platform_->WaitForEvent(remaining, purpose);
}

void WindowLoop::Refresh(const Display& display, TimePoint now) {
  shown_display_ = &display;
  platform_->Present(picture_, picture_.Update(display, CursorOn(display, now)));
}

bool WindowLoop::CursorOn(const Display& display, TimePoint now) const {
  if (display.mode != VideoMode::kText) return false;
  return ((now - start_) / kCursorBlink) % 2 == 0;
}

// When the text cursor next turns on or off; none in graphics mode.
std::optional<WindowLoop::TimePoint> WindowLoop::NextBlink(const Display& display,
                                                           TimePoint now) const {
  if (display.mode != VideoMode::kText) return std::nullopt;
  return start_ + ((now - start_) / kCursorBlink + 1) * kCursorBlink;
}

void WindowLoop::Act(WindowRequest request) {
  switch (request) {
    case WindowRequest::kToggleFullScreen:
      platform_->ToggleFullScreen();
      break;
    case WindowRequest::kCopyWords:
      // The words of the screen shown, as text any program can paste.
      if (shown_display_ != nullptr) platform_->CopyText(WordsOnScreenUtf8(*shown_display_));
      break;
    case WindowRequest::kToggleSpeech:
      if (reading_) {
        StopReading();
      } else {
        StartReading();
      }
      break;
    case WindowRequest::kNone:
      break;
  }
}

// Speech is opened the first time it is asked for, and tried again each
// time after failing: the service may have been started since.
void WindowLoop::StartReading() {
  if (!speech_ && open_speech_) speech_ = open_speech_();
  if (!speech_) return;
  reading_ = true;
  screen_reader_.Forget();  // the screen shown is read whole
}

void WindowLoop::ReadScreen(const Display& display) {
  if (reading_) screen_reader_.Read(display, *speech_);
  if (shown_words_) words_reader_.Read(display, *shown_words_);
}

void WindowLoop::StopReading() {
  reading_ = false;
  speech_->Cancel();
}

}  // namespace folio
