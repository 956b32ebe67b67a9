#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "pc/display.h"
#include "pc/host.h"
#include "pc/key.h"

namespace folio {

class ShotWriter;

// The keyboard buffer as ReadKey sees it. Scripted keys come first (each
// one's first byte read writes a shot when shots are on), then the host's
// real keyboard; without one, running out of keys writes the final shot and
// ends the run (KeyScriptEnded).
class Keyboard {
 public:
  Keyboard(Host& host, const Display& display, std::deque<Key> script, ShotWriter* shots);

  // One byte, waiting if none is pending; a key without a character gives 0
  // here and its scan code on the next call. Ctrl+Break throws CtrlBreakExit.
  uint8_t ReadKey();

  // --watch: told the name of each book file that changes on disk while a
  // real key is awaited (see BookFileChanged); nothing is told when empty.
  using ChangeListener = std::function<void(const std::string& name)>;
  // The listener from now on; returns the one before, for whoever sets one
  // to put back.
  ChangeListener ListenForChanges(ChangeListener listener);

 private:
  // The host's next key; changes told to the listener meanwhile.
  Key WaitHostKey();

  Host& host_;
  const Display& display_;
  std::deque<Key> script_;
  ShotWriter* shots_;
  int keys_read_ = 0;
  std::optional<uint8_t> pending_;
  ChangeListener change_listener_;
};

// --watch: `listener` is told of changes while this lives; the listener
// before it is put back after.
class ScopedChangeListener {
 public:
  ScopedChangeListener(Keyboard& keyboard, Keyboard::ChangeListener listener)
      : keyboard_(keyboard), outer_(keyboard.ListenForChanges(std::move(listener))) {}
  ~ScopedChangeListener() { keyboard_.ListenForChanges(std::move(outer_)); }
  ScopedChangeListener(const ScopedChangeListener&) = delete;
  ScopedChangeListener& operator=(const ScopedChangeListener&) = delete;

 private:
  Keyboard& keyboard_;
  Keyboard::ChangeListener outer_;
};

// "a".."z" to "A".."Z"; every other byte unchanged.
constexpr uint8_t UpCase(uint8_t byte) {
  return (byte >= 'a' && byte <= 'z') ? static_cast<uint8_t>(byte - 32) : byte;
}

}  // namespace folio
