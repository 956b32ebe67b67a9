#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "hosts/changed_names.h"
#include "hosts/file_chooser.h"
#include "hosts/folder_watch.h"
#include "hosts/screen_reader.h"
#include "hosts/speech.h"
#include "hosts/window/key_translation.h"
#include "hosts/window/pause_schedule.h"
#include "hosts/window/screen_picture.h"
#include "hosts/window/window_platform.h"
#include "hosts/window_look.h"
#include "hosts/window_speech.h"
#include "hosts/window_title.h"
#include "pc/host.h"

namespace folio {

// What a window loop does beyond its platform's primitives.
struct WindowLoopSetup {
  std::string title;  // the book's title, as the window opened with it
  Monitor monitor = Monitor::kColour;
  WindowSpeech speech;
  // Told the words on the screen as the reading policy decides what is new,
  // whether or not they are read aloud (a web page's live region); none:
  // nothing is.
  std::unique_ptr<Speech> shown_words;
  // Where --watch gets its folder watch; empty: this window watches none.
  FolderWatchStarter start_watch;
  // Where the start screen gets the desktop's file chooser; empty: this
  // window has none.
  FileChooserStarter start_chooser;
  // The window, as the desktop's file chooser names its parent.
  std::string parent_window;
};

// The host of a run with a window, over any platform's primitives: waits
// for keys and pauses that sleep on the platform's events with deadlines,
// the text cursor's blink, the key translation and the window's own keys,
// reading the screen aloud, the folder watch and the fatal screen.
class WindowLoop final : public Host, private WindowEvents {
 public:
  WindowLoop(std::unique_ptr<WindowPlatform> platform, WindowLoopSetup setup);
  ~WindowLoop() override;
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  bool HasKeyboard() const override { return true; }
  Key WaitKey(const Display& display) override;
  void Wait(uint32_t ms, const Display& display) override;
  uint64_t NowMs() const override;
  void StartTone(int hz) override;
  void StopTone() override;
  void ShowFatalReport(const std::string& report, const std::string& cause) override;
  void NameBook(const std::string& title) override;
  void NoteInTitle(const std::string& note, uint32_t ms) override;
  void ShowPlace(const std::string& place, bool text_screen) override;
  bool WatchFolder(const std::filesystem::path& folder, std::string& error) override;
  bool OpenFileChooser(bool folders, std::string& error) override;
  void CloseFileChooser() override;

 private:
  using Clock = WindowPlatform::Clock;
  using TimePoint = Clock::time_point;
  using WaitFor = WindowPlatform::WaitFor;

  void KeyDown(const KeyPress& press, bool repeat) override;
  void TextInput(std::string_view utf8) override;
  void Pointer(const PointerEvent& event) override;
  void Dropped(const std::filesystem::path& path) override;
  void Closed() override;

  void TakeEvents();
  void Sleep(std::optional<TimePoint> until, WaitFor purpose);
  void Refresh(const Display& display, TimePoint now);
  bool CursorOn(const Display& display, TimePoint now) const;
  std::optional<TimePoint> NextBlink(const Display& display, TimePoint now) const;
  // The title with the notice while it lasts; when the notice is due to
  // go, the next moment the loop must wake for it.
  void ShowTitle(bool always);
  std::optional<TimePoint> NoteEnd(TimePoint now);
  void Act(WindowRequest request);
  void UpdateTitle(const Display& display);
  void StartReading();
  void StopReading();
  void ReadScreen(const Display& display);
  void TakeChooserAnswer();

  // First, so that it goes last: what the members below use of it (a
  // watch's thread waking it) has ended by then.
  std::unique_ptr<WindowPlatform> platform_;
  TimePoint start_;
  KeyTranslator translator_;
  std::deque<Key> keys_;                          // pressed and not read yet, in order
  std::optional<std::filesystem::path> dropped_;  // dropped and not acted on yet
  ScreenPicture picture_;
  // The PC's display, as the waits were given it: the same for the whole run.
  const Display* shown_display_ = nullptr;
  // The display the viewer waits on for a key, while it does: only then is
  // the pointer's meaning plain.
  const Display* awaiting_key_on_ = nullptr;
  PauseSchedule schedule_;
  bool closed_ = false;
  WindowTitle title_;
  std::string place_;  // as last told
  bool place_on_text_screen_ = false;
  std::string shown_title_;  // as the platform was last given it
  std::string note_;         // after the title until note_until_; empty for none
  TimePoint note_until_;
  SpeechOpener open_speech_;
  std::unique_ptr<Speech> speech_;  // once opened
  bool reading_ = false;            // the screen is read aloud
  ScreenReader screen_reader_;
  std::unique_ptr<Speech> shown_words_;
  ScreenReader words_reader_;  // for shown_words_
  FolderWatchStarter start_watch_;
  ChangedNames changed_;  // changed on disk and not told yet
  FileChooserStarter start_chooser_;
  std::string parent_window_;
  std::mutex answer_mutex_;
  std::optional<FileChooserAnswer>
      answer_;                            // the chooser's, told on its thread; under answer_mutex_
  std::unique_ptr<FileChooser> chooser_;  // after what its thread uses, so it ends first
  std::unique_ptr<FolderWatch> watch_;    // after what its thread uses, so it ends first
};

}  // namespace folio
