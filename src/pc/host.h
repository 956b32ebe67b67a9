#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "pc/display.h"
#include "pc/key.h"

namespace folio {

// The one door between the viewer's PC and the machine folio runs on: a
// window with a real keyboard and speaker, or a headless run with a
// simulated clock. Chosen once, in main.
class Host {
 public:
  virtual ~Host() = default;

  // Whether real key presses can arrive (a window). Without one, a run ends
  // when the key script has run out.
  virtual bool HasKeyboard() const = 0;
  // Blocks until the next real key press, presenting `display` while it
  // waits. Only called when HasKeyboard(). May throw WindowClosed,
  // CtrlBreakExit, BookDropped or, while a folder is watched,
  // BookFileChanged.
  virtual Key WaitKey(const Display& display) = 0;
  // Lets `ms` milliseconds pass: real time in a window (keys pressed
  // meanwhile are kept for later reads), simulated time headless.
  virtual void Wait(uint32_t ms, const Display& display) = 0;
  // Milliseconds since the run began (simulated headless).
  virtual uint64_t NowMs() const = 0;
  // The PC speaker. `hz` is above 18.
  virtual void StartTone(int hz) = 0;
  virtual void StopTone() = 0;
  // A run-time error ends the run; a window shows its report and its cause
  // (empty when not known) to the reader until a key is pressed or the
  // window is closed.
  virtual void ShowFatalReport(const std::string& /*report*/, const std::string& /*cause*/) {}
  // The book now being read, for the window's title.
  virtual void NameBook(const std::string& /*title*/) {}
  // A short notice (where a print-out went) after the window's title for
  // `ms` milliseconds, then the title alone again; a later notice replaces
  // it. Headless runs have no title to show it in.
  virtual void NoteInTitle(const std::string& /*note*/, uint32_t /*ms*/) {}
  // Where in the book the reader now is ("page 12 of 77", "help", "index",
  // "chart parts"), told as the viewer opens the file it shows;
  // `text_screen`: it is shown on the text screen. For the window's title.
  virtual void ShowPlace(const std::string& /*place*/, bool /*text_screen*/) {}
  // Opens the desktop's file chooser over the window, asking for a book's
  // file or (`folders`) its folder: from now on WaitKey also ends when the
  // reader has chosen one, throwing BookDropped with its path, or when the
  // chooser closed without one, throwing FileChooserClosed. False with
  // `error` saying why when this host has no chooser at all.
  virtual bool OpenFileChooser(bool /*folders*/, std::string& error) {
    error = "no file chooser here";
    return false;
  }
  // Closes the chooser opened, if it is still open; nothing of it is told.
  virtual void CloseFileChooser() {}
  // --watch: from now on WaitKey also ends, by throwing BookFileChanged,
  // when a file in `folder` changes on disk; the folder watched before is
  // no longer, and an empty `folder` only ends that. False with `error`
  // saying why when this host cannot watch.
  virtual bool WatchFolder(const std::filesystem::path& /*folder*/, std::string& error) {
    error = "only a window shows changes";
    return false;
  }
};

}  // namespace folio
